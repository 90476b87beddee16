#pragma once
// The player information card (template "UI/UIInforPlayer"): name, avatar, level with its
// progress ring and the experience towards the next level.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rf {
class Image;
class Label;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;

class UIInforPlayer : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UIInforPlayer";
  static void RegisterTemplate();

  AnimatorPopUpScript* anim = nullptr;
  rf::Label* textName = nullptr;
  rf::Label* textExp = nullptr;
  rf::Label* textLevel = nullptr;
  rf::Label* textLevelNext = nullptr;
  rf::Image* imgAvatar = nullptr;
  rf::Image* imgFill = nullptr;
  std::function<void()> callback;
  int indexAvatar = 1;
  // The avatar's resource name, "icon/icon-" + index; the card paints it in that avatar's
  // colour.
  std::string avatarPath;
  // Told when the avatar changes (the first-start scene).
  std::function<void(int)> onAvatarChanged;

  void Show(std::function<void()> cb);
  void Hide();
  void UpdateName();
  void UpdateAvatar();

  // The colour the card paints avatar `index` with.
  static rf::Color AvatarColor(int index);
};

}  // namespace game
