#pragma once
// One day of the login week on the daily reward screen: its title, the reward with its picture
// and amount, the membership bonus beside it, and the marks of today, of a claimed day and of
// a day not reachable today. Only today's unclaimed day can be pressed.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/data/RewardTables.h"

namespace rf {
class Button;
class Image;
class Label;
class Object;
}  // namespace rf

namespace game {

class MarkIcon;
class VipBadge;

class ButtonGetReward : public rf::Component {
 public:
  rf::Button* btnReward = nullptr;
  rf::Label* textTitle = nullptr;
  rf::Label* textCoin = nullptr;
  rf::Label* textVip = nullptr;
  VipBadge* imgVip = nullptr;
  rf::Object* rectFocus = nullptr;  // today's highlight
  rf::Object* rectLock = nullptr;
  rf::Object* rectVip = nullptr;
  rf::Object* rectClaimed = nullptr;  // the tick of a claimed day
  rf::Object* picture = nullptr;      // parent of the reward's picture
  rf::Image* face = nullptr;
  std::function<void()> clickReward;
  int CoinBonus = 0;
  bool bClaimedLook = false;
  // For a past day: it was claimed on its day (a tick), or missed (a lock).
  bool bPastClaimed = false;

  // `rewarded`: today's reward was claimed; `focus`: this is today; `block`: a past day.
  void SetUp(bool rewarded, const std::string& title, bool focus, bool block, std::function<void()> cb,
             const Daily& daily, int rank);
  void ClickReward();

 private:
  void ShowClaimed();
  void ShowPicture(TypeReward kind);
};

}  // namespace game
