/*
 * Shows the remote update text and funnels both answers through Answer.
 */
#include "game/menus/UpdateCantro.h"

#include "engine/core/Object.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Label.h"
#include "game/data/GameData.h"
#include "game/services/Links.h"
#include "game/services/QelRemote.h"

namespace game {

void UpdateCantro::Start() {
  if (textUpdate) textUpdate->text = QelRemote::InfoUpdate;
}

void UpdateCantro::Answer(bool openStore) {
  // The start-up callback runs before the answer is stored, and the prompt destroys itself last.
  if (cbLoadScene) cbLoadScene();
  GameData::SetCheckUpdate(true);
  if (openStore) rf::UrlOpener::Open(Links::Get().storeUpdate);
  rf::Object::Destroy(Owner());
}

void UpdateCantro::ClickLater() { Answer(false); }

void UpdateCantro::ClickUpdate() { Answer(true); }

// Not an answer: the prompt stays open and nothing is stored.
void UpdateCantro::ClickFB() { rf::UrlOpener::Open(Links::Get().communityPost); }

}  // namespace game
