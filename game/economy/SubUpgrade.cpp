/*
 * Wires the skip button to a handler that stores the walk-through as completed, clears its running
 * flag and destroys the owning object.
 */
#include "game/economy/SubUpgrade.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/data/TutorialData.h"
#include "game/fighter/BadLogic.h"

namespace game {

void SubUpgrade::Awake() {
  if (btnSkip) btnSkip->onClick.AddListener([this] { Skip(); });
}

void SubUpgrade::Skip() {
  TutorialData::SetbCompleteUpgrade(true);
  BadLogic::bTutorialUpgrade = false;
  rf::Object::Destroy(Owner());
}

}  // namespace game
