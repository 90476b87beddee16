/*
 * Watches the distance between the player's fighter and the marker, and reports the arrival to the
 * TutorialManager. The arrow is a separate object in the scene, not a child, so the marker has to
 * hide it and destroy it explicitly.
 */
#include "game/tutorials/MyTarget.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "game/shell/RequireService.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialTemplates.h"
#include "game/tutorials/UIMyTarget.h"

namespace game {

void MyTarget::Start() {
  TutorialTemplates::Register();
  rf::Scene* scene = Owner()->GetScene();
  if (!scene) return;
  rf::Object* arrow = rf::Templates::InstantiateInScene(kArrowPath, *scene);
  if (!arrow) return;
  arrowRoot_.Reset(arrow);
  if (rf::Object* first = arrow->Child(0)) {
    if (auto* pointer = first->GetComponent<UIMyTarget>()) {
      uiMytarget.Reset(pointer);
      pointer->Register(Owner());
    }
  }
}

void MyTarget::Update() {
  if (bDone) return;
  // The fighter may appear later than the marker, so the search is repeated each frame until an
  // object tagged Player turns up.
  if (!player) {
    rf::Scene* scene = Owner()->GetScene();
    player.Reset(scene ? scene->FindWithTag("Player") : nullptr);
    if (!player) return;
    bWarmUp = false;
  }
  if (rf::Vec2::Distance(player->Position(), Owner()->Position()) > kReach) return;
  bDone = true;
  if (TutorialManager* lessons = RequireService(manager.Get(), "MyTarget", "TutorialManager"))
    lessons->JoyEndMove();
  // Deactivating the owner also leads to OnDisable(), which hides the arrow.
  Owner()->SetActive(false);
}

void MyTarget::OnDisable() {
  if (rf::Object* arrow = arrowRoot_.Get()) arrow->SetActive(false);
}

void MyTarget::OnDestroy() {
  // A skipped tutorial removes the marker: its arrow goes with it.
  if (rf::Object* arrow = arrowRoot_.Get()) rf::Object::Destroy(arrow);
}

}  // namespace game
