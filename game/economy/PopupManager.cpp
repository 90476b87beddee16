/*
 * Listens for the event that a purchase lacked money and shows a pop-up for it. The event's text
 * is split at underscores into a currency and two further texts, which go to the panel as they
 * are. One instance lives across scenes: Instance creates it, and Awake registers it and
 * subscribes.
 */
#include "game/economy/PopupManager.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/UINotEnoughCoin.h"

namespace game {
namespace {

// The extra pass at the end of the text closes the last part. Empty parts are kept: "A__B" gives
// three, and an empty text gives one.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// Scenes are searched in the order they are listed; the first match wins.
rf::Object* FindTagged(std::string_view tag) {
  for (rf::Scene* scene : rf::SceneManager::LoadedScenes()) {
    if (rf::Object* found = scene->FindWithTag(tag)) return found;
  }
  return nullptr;
}

}  // namespace

PopupManager* PopupManager::Instance() {
  if (!instance) {
    rf::Object* object = rf::SceneManager::Persistent().CreateObject(kObjectName);
    object->AddComponent<PopupManager>();
  }
  return instance.Get();
}

void PopupManager::Awake() {
  if (instance && instance.Get() != this) {
    rf::Object::Destroy(Owner());
    return;
  }
  instance.Reset(this);
  rf::SceneManager::DontDestroyOnLoad(Owner());
  // The member holds the connection, so the subscription lasts as long as the component.
  onNotEnoughCoin_ =
      EventDispatcher::Listen(EventID::NotEnoughCoin, [this](const EventParam& p) { NotEnoughCoin(p); });
}

void PopupManager::OnDestroy() {
  // A duplicate destroyed by Awake also passes here and must not clear the reference to the real
  // one.
  if (instance.Get() == this) instance.Reset();
}

rf::Object* PopupManager::CreateNotEnough() {
  rf::Object* parent = FindTagged("Manager");
  return parent ? rf::Templates::Instantiate(pathPrefixNotEnough, parent)
                : rf::Templates::Instantiate(pathPrefixNotEnough);
}

void PopupManager::NotEnoughCoin(const EventParam& str) {
  if (!EconomyLinks::MenuOpen()) return;  // outside the menu the event is dropped
  std::vector<std::string> parts = Split(str.Text(), '_');
  // "GEM_50_20" calls Show(true, "50", "20"); any other first part counts as not gems, and parts
  // after the third are ignored.
  if (parts.size() < 3) return;
  rf::Object* popup = CreateNotEnough();
  if (auto* panel = popup ? popup->GetComponent<UINotEnoughCoin>() : nullptr) {
    panel->Show(parts[0] == "GEM", parts[1], parts[2]);
  }
}

}  // namespace game
