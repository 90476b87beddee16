#pragma once
// The membership screens: the badge in the menu (UserVipManager, which also hands out the
// daily gem gift and announces a new rank), the membership panel with the benefits of every
// rank (UIVipMember), the new-rank announcement (UIVipUnlock) and the daily gift (UIVipReward).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"

namespace rf {
class Button;
class Image;
class Label;
class Object;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;
class VipBadge;

class UserVipManager : public rf::Component {
 public:
  static constexpr const char* kBadgeButton = "btnVip";
  static constexpr float kGiftDelay = 0.25f;  // real seconds

  // The badge button at `position` of `parent`, with this manager on it; pop-ups go under
  // `rectHUD`.
  static UserVipManager* Build(rf::Object* parent, rf::Vec2 position, rf::Object* rectHUD);

  bool VipRewarded = false;
  VipBadge* uIUserVip = nullptr;
  rf::Label* textRank = nullptr;
  rf::Image* imgFill = nullptr;
  rf::Object* rectHUD = nullptr;

  // Hands out today's gift if due and refreshes the badge.
  void UpdateNow();
  // The rank may have changed: recompute, announce a new one, refresh.
  void UpdateVip();
  void OpenMembership();

 protected:
  void Start() override;

 private:
  void CreateGift();
  void RefreshBadge();
  rf::Connection onUpdateVip_;
};

class UIVipMember : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UIVipMember";
  static constexpr const char* kExitButton = "btnExitVip";

  int vipRank = 0;
  float currentValue = 0;
  float nextValue = 0;
  VipBadge* imgStart = nullptr;
  VipBadge* imgEnd = nullptr;
  rf::Image* imgFill = nullptr;
  rf::Label* textProcess = nullptr;
  rf::Label* textNeed = nullptr;
  AnimatorPopUpScript* animPop = nullptr;
  std::array<rf::Button*, 5> tabs{};  // ranks 1 ... 5
  rf::Label* textCardTitle = nullptr;
  rf::Label* textBuy = nullptr;
  rf::Object* benefitList = nullptr;
  int shownRank = 1;

  // The card of rank `id` (1 ... 5).
  void ShowRank(int id);
  void Close();

 protected:
  void Start() override;
};

class UIVipUnlock : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UIVipUnlock";
  static constexpr const char* kOkButton = "btnOkVipUnlock";

  VipBadge* imgVip = nullptr;
  rf::Label* textTitle = nullptr;
  rf::Object* textSub = nullptr;  // the benefit list
  AnimatorPopUpScript* animPop = nullptr;
  int rank = 0;

  void Show(int newRank);
  void Hide();
};

class UIVipReward : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UIVipReward";
  static constexpr const char* kOkButton = "btnOkVipReward";

  int value = 0;
  rf::Label* textVip = nullptr;
  rf::Label* textValue = nullptr;
  VipBadge* badge = nullptr;
  AnimatorPopUpScript* animPop = nullptr;

  void SetUp(int gems);
  void Hide();

 private:
  bool paid_ = false;
};

// Fills `list` with one bullet line per benefit of a benefit text, from the top down.
void ShowBenefits(rf::Object* list, const std::string& text, float width, float lineHeight);

void RegisterVipPanels();

}  // namespace game
