/*
 * Borrow starts the wait, Update looks for the panel once per interval_ of unscaled time, and Take
 * moves it under the anchor. While a panel is held, Update does no polling and only watches for
 * its scene to be unloaded.
 */
#include "game/shell/PanelBorrow.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace game {

void PanelBorrow::Borrow() {
  if (Borrowed()) return;
  if (!rf::SceneManager::IsLoaded(sceneName_))
    rf::SceneManager::LoadScene(sceneName_, rf::LoadMode::Additive);
  waiting_ = true;
  // A full interval passes before the first look, even when the scene was already loaded.
  wait_ = interval_;
}

void PanelBorrow::Update() {
  if (rf::Object* panel = Borrowed()) {
    if (!rf::SceneManager::IsLoaded(sceneName_)) {
      rf::Object::Destroy(panel);
      borrowed_.Reset();
    }
    return;
  }
  if (!waiting_) return;
  wait_ -= rf::Time::UnscaledDeltaTime();
  if (wait_ > 0) return;
  wait_ = interval_;
  if (!rf::SceneManager::IsLoaded(sceneName_)) return;
  if (rf::Object* panel = FindPanel()) Take(panel);
}

void PanelBorrow::Take(rf::Object* panel) {
  waiting_ = false;
  rf::Object* parent = anchor ? anchor : Owner();
  // Drawn above the rest of the borrowing screen.
  parent->SetAsLastSibling();
  panel->SetParent(parent);
  // Position and scale are local to the new parent, so they are set after the move.
  panel->SetLocalPosition(localPosition);
  panel->SetLocalScale({scale, scale});
  panel->SetActive(true);
  borrowed_.Reset(panel);
  rf::Log::Info("PanelBorrow: " + sceneName_ + " panel shown in " + Owner()->Name());
}

}  // namespace game
