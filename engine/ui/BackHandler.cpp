/*
 * Finds the handler that answers a back request by walking the object trees of the loaded scenes,
 * then runs its button or its action. Each request searches again, so no list of handlers has to
 * be kept up to date.
 */
#include "engine/ui/BackHandler.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

namespace rf {
namespace {

void Visit(const Object& object, BackHandler*& front) {
  if (!object.ActiveSelf() || object.IsPendingDestroy()) return;
  for (const auto& component : object.Components()) {
    auto* handler = dynamic_cast<BackHandler*>(component.get());
    // Later finds overwrite earlier ones, so the last ready handler in scene, root and child order
    // wins, and a child beats its parent.
    if (handler && handler->Ready()) front = handler;
  }
  for (const auto& child : object.Children()) Visit(*child, front);
}

}  // namespace

bool BackHandler::Ready() const {
  if (!Enabled() || IsDestroyed() || !Owner() || !Owner()->ActiveInHierarchy()) return false;
  // A set button decides alone: the action is not tried even when the button cannot be clicked.
  if (button) return button->Owner() && button->Owner()->ActiveInHierarchy() && button->IsInteractable();
  return static_cast<bool>(action);
}

bool BackHandler::Handle() {
  if (!Ready()) return false;
  if (button) return button->Click();
  action();
  return true;
}

BackHandler* BackHandler::Front() {
  BackHandler* front = nullptr;
  for (Scene* scene : SceneManager::LoadedScenes()) {
    for (const auto& root : scene->Roots()) Visit(*root, front);
  }
  return front;
}

bool BackHandler::HandleBack() {
  BackHandler* front = Front();
  return front && front->Handle();
}

}  // namespace rf
