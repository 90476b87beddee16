#pragma once
// A video button of the shop: one rewarded video for a fixed amount of gold, gems or stamina,
// usable a few times a day (5 by default, once for a button of video type None). The counts are
// kept per reward and video type and start over at the day roll.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/Enums.h"

namespace rf {
class Button;
class Label;
class Object;
}  // namespace rf

namespace game {

class RewardVideo : public rf::Component {
 public:
  static constexpr int kDefaultMaxCount = 5;
  static constexpr float kCountDelay = 0.25f;  // real seconds

  // The button named `name` under `parent`.
  static RewardVideo* Build(rf::Object* parent, const std::string& name, rf::Vec2 position, TypeReward type,
                            VideoType videoType, int value);

  TypeReward typeReward = TypeReward::Gold;
  VideoType typeVideo = VideoType::None;
  int iValue = 0;
  int iMaxCount = kDefaultMaxCount;
  int iCountVideo = 0;
  bool bRewarded = false;
  rf::Button* btn = nullptr;
  rf::Label* textValue = nullptr;
  rf::Label* textCountVideo = nullptr;
  rf::Object* rectLock = nullptr;
  rf::Object* rectCount = nullptr;

  void Click();

 protected:
  void Start() override;

 private:
  void Lock();
  void Unlock();
  void Count();
  void ShowCount();
  bool waiting_ = false;
};

}  // namespace game
