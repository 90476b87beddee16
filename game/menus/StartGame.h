#pragma once
// The menu's side of the first start, the name and the avatar: on every menu start until a
// name was confirmed once, the name screen opens over the menu (the additive scene
// "StartGame"); the player badge (avatar, name, level, progress) opens the player card in the
// same scene. Name and avatar changes made there come back through the two callbacks.
// Scene-wide `Instance`, the first one created.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/menus/MenuLinks.h"

namespace rf {
class Image;
class Label;
class Object;
}  // namespace rf

namespace game {

class HeroFigureView;

class StartGame : public rf::Component {
 public:
  static inline rf::Ref<StartGame> Instance;

  bool bStartGame = false;
  // One callback each; a later registration replaces an earlier one.
  rf::Signal<const std::string&> updateName;
  rf::Signal<> updateAvatar;

  void ShowRegisterName();
  void ShowInforPlayer();
  void UpdateName(const std::string& newName);
  void UpdateAvatar();
  void RegisterUpdateName(std::function<void(const std::string&)> cb) {
    updateName.ConnectReplacing(std::move(cb)).Release();
  }
  void RegisterUpdateAvatar(std::function<void()> cb) {
    updateAvatar.ConnectReplacing(std::move(cb)).Release();
  }
  void RemoveUpdateName() {
    updateName.RemoveAllListeners();
    updateAvatar.RemoveAllListeners();
  }
  // The forms components use: registered until the connection goes.
  [[nodiscard]] rf::Connection ListenName(std::function<void(const std::string&)> cb) {
    return updateName.ConnectReplacing(std::move(cb));
  }
  [[nodiscard]] rf::Connection ListenAvatar(std::function<void()> cb) {
    return updateAvatar.ConnectReplacing(std::move(cb));
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

// A portrait of avatar `index` (a hero number 1 ... 17): the hero's head on a disc of its colour.
HeroFigureView* AddAvatarPortrait(rf::Object* parent, const std::string& name, rf::Vec2 at, float diameter,
                                  int index);
// "IndexAvatar" read as 1 ... 17 (anything else logged and read as 1).
int StoredAvatar();

// The player badge of the menu.
class AvatarUI : public rf::Component {
 public:
  rf::Label* txtName = nullptr;
  rf::Label* txtLevel = nullptr;
  rf::Image* imgFill = nullptr;
  HeroFigureView* portrait = nullptr;
  rf::Image* disc = nullptr;

  static AvatarUI* Build(rf::Object* parent, rf::Vec2 at);
  MenuLinks links;  // wired by the menu scene
  void Refresh();

 protected:
  void Start() override;

 private:
  rf::Connection level_;
  rf::Connection name_;
  rf::Connection avatar_;
};

}  // namespace game
