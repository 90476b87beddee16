/*
 * Shows the membership in the menu: a badge, a panel with the benefits of each rank, an
 * announcement of a new rank and a daily gem gift. The badge's manager drives the pop-ups: at its
 * start and on each UpdateVip event it checks the rank, announces a new one and schedules the gift
 * if it was not given today. The pop-ups are templates, so RegisterVipPanels has to run before one
 * can be instantiated. Rank and gift flag live in the stored game data, which the panels read when
 * they open.
 */
#include "game/offers/VipPanels.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/GameData.h"
#include "game/data/VipMemberData.h"
#include "game/economy/CoinManager.h"
#include "game/economy/RewardArt.h"
#include "game/economy/RewardPayout.h"
#include "game/economy/StaminaManager.h"
#include "game/offers/VipContainer.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/Manager.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"

namespace game {

// Rebuilds the list from nothing, so it can be called again for another rank. All children of the
// list object are destroyed first, so nothing else should be kept under it.
void ShowBenefits(rf::Object* list, const std::string& text, float width, float lineHeight) {
  if (!list) return;
  for (const auto& child : list->Children()) rf::Object::Destroy(child.get());
  std::vector<std::string> items = VipContainer::BenefitItems(text);
  for (size_t i = 0; i < items.size(); ++i) {
    // Rows run downward from the list's own position: at a line height of 30 the third row sits at
    // -60.
    float y = -lineHeight * static_cast<float>(i);
    rf::Object* line = list->CreateChild("Benefit" + std::to_string(i + 1));
    line->SetLocalPosition({0, y});
    rf::Image* bullet =
        ui::AddImage(line, "Bullet", {-width * 0.5f + 10, 0}, {12, 12}, rf::Color::Rgb(0xffa500));
    bullet->shape = rf::ImageShape::Ellipse;
    bullet->raycastTarget = false;
    rf::Label* label = ui::AddLabel(line, "Text", items[i], {12, 0}, lineHeight * 0.62f, ui::Palette::kText,
                                    false, width - 24);
    label->alignment = rf::TextAlign::Left;
    label->shrinkToFit = true;
  }
}

// The menu badge.

UserVipManager* UserVipManager::Build(rf::Object* parent, rf::Vec2 position, rf::Object* rectHUD) {
  rf::Object* object = parent->CreateChild(kBadgeButton);
  object->SetLocalPosition(position);
  rf::Image* pill = ui::PutImage(object, {200, 66}, rf::Color::Rgb(0x0d1424), 33);
  pill->borderWidth = 3;
  pill->borderColor = ui::Palette::kGold;
  auto* button = object->AddComponent<rf::Button>();
  button->pressScale = 0.95f;
  auto* manager = object->AddComponent<UserVipManager>();
  // The pop-ups are created under this object; without a HUD the badge's parent takes its place.
  manager->rectHUD = rectHUD ? rectHUD : parent;
  // The manager sits on the same object as the button, so the captured pointer lives as long as
  // the button does.
  button->onClick.AddListener([manager] {
    UiSound::Play("Click");
    manager->OpenMembership();
  });
  manager->uIUserVip = object->CreateChild("imgVip")->AddComponent<VipBadge>();
  manager->uIUserVip->Owner()->SetLocalPosition({-66, 2});
  manager->uIUserVip->size = {50, 58};
  manager->textRank = ui::AddLabel(object, "textVip", "VIP 0", {26, 10}, 26, ui::Palette::kGold, true, 120);
  rf::Image* track = ui::AddImage(object, "Track", {26, -16}, {110, 12}, rf::Color::Rgb(0x2a3550), 6);
  track->raycastTarget = false;
  manager->imgFill = ui::AddImage(object, "imgFill", {26, -16}, {110, 12}, ui::Palette::kGold, 6);
  manager->imgFill->raycastTarget = false;
  return manager;
}

// The direct call brings the badge up to date at once instead of waiting for the first event.
void UserVipManager::Start() {
  onUpdateVip_ = EventDispatcher::Listen(EventID::UpdateVip, [this](const EventParam&) { UpdateVip(); });
  UpdateVip();
}

// Check comes first because it stores the rank that the badge and the gift read afterwards. It
// answers a rank once, so repeated events do not repeat the announcement. The pop-up is created
// before UpdateNow schedules the gift, which lets CreateGift find it and wait.
void UserVipManager::UpdateVip() {
  int announce = VipContainer::Check();
  if (announce > 0) {
    rf::Object* popup = rf::Templates::Instantiate(UIVipUnlock::kTemplatePath, rectHUD);
    if (auto* unlock = popup ? popup->GetComponent<UIVipUnlock>() : nullptr) unlock->Show(announce);
  }
  UpdateNow();
}

void UserVipManager::UpdateNow() {
  VipRewarded = VipMemberData::VipRewarded();
  if (!VipRewarded) {
    TaskUtil::Schedule(
        this, [this] { CreateGift(); }, kGiftDelay);
  }
  RefreshBadge();
}

void UserVipManager::CreateGift() {
  // Scheduled more than once in a visit (a rank-up, then the start): the flag decides.
  if (VipMemberData::VipRewarded()) return;
  // One pop-up at a time: the gift waits for the announcement of a new rank to close.
  if (rectHUD && rectHUD->GetComponentInChildren<UIVipUnlock>()) {
    // Tries again after the same delay, and keeps doing so until the announcement is gone.
    TaskUtil::Schedule(
        this, [this] { CreateGift(); }, kGiftDelay);
    return;
  }
  int rank = VipMemberData::RankIndex(GameData::UserVip());
  int gems = VipMemberData::GemBounusDay[static_cast<size_t>(rank)];
  // A rank without a daily gift leaves the flag unset, so a rank-up later the same day can still
  // bring one.
  if (gems <= 0) return;
  // Set before the pop-up exists, so another scheduled call stops at the check above and cannot
  // create a second gift. The gems themselves are paid later, by the pop-up.
  VipMemberData::SetVipRewarded(true);
  VipRewarded = true;
  rf::Object* popup = rf::Templates::Instantiate(UIVipReward::kTemplatePath, rectHUD);
  if (auto* gift = popup ? popup->GetComponent<UIVipReward>() : nullptr) gift->SetUp(gems);
}

// The number comes from the stored rank, the bar from the gem total. Both agree when Check has
// just run, as it has in UpdateVip.
void UserVipManager::RefreshBadge() {
  VipState state = VipContainer::StateFor(GameData::TotalGem());
  int rank = VipMemberData::RankIndex(GameData::UserVip());
  if (uIUserVip) uIUserVip->rank = rank;
  if (textRank) textRank->text = "VIP " + std::to_string(rank);
  if (imgFill) imgFill->fillAmount = std::clamp(state.ratio, 0.0f, 1.0f);
}

void UserVipManager::OpenMembership() { rf::Templates::Instantiate(UIVipMember::kTemplatePath, rectHUD); }

// The membership panel.

void UIVipMember::Start() {
  VipState state = VipContainer::StateFor(GameData::TotalGem());
  vipRank = state.vipRank;
  currentValue = state.currentValue;
  nextValue = state.nextValue;
  // At the top rank there is no next one: both badges show the same rank, the bar is full and the
  // text names no further goal.
  bool top = vipRank == VipMemberData::RankCount - 1;
  if (imgStart) imgStart->rank = vipRank;
  if (imgEnd) imgEnd->rank = top ? vipRank : vipRank + 1;
  if (imgFill) imgFill->fillAmount = top ? 1.0f : std::clamp(state.ratio, 0.0f, 1.0f);
  if (textProcess) textProcess->text = VipContainer::GetProcess(state);
  if (textNeed) {
    // With 499 gems and a next threshold of 500, the text asks for 1 more.
    textNeed->text = top ? "The highest membership is yours!"
                         : "Earn " + CoinManager::Convert(static_cast<long long>(nextValue - currentValue)) +
                               " more reward gems to reach " + VipContainer::VipNext(state);
  }
  // Opens on the next rank, so the player first sees what there is to gain; at the top it shows
  // the rank held. It needs vipRank, set above, to mark the ranks already reached.
  ShowRank(top ? vipRank : vipRank + 1);
  // The panel is filled in first and shown a quarter of a second later, when the waiting overlay
  // goes too.
  TaskUtil::Schedule(
      this,
      [this] {
        if (animPop) animPop->show();
        Manager::HideWaitingOverlay();
      },
      0.25f);
  UiSound::Play("UI_Popup_Open");
}

void UIVipMember::ShowRank(int id) {
  // Rank 0 has no card, so the lowest one shown is 1. This also keeps the VipRange index below
  // within the table.
  shownRank = std::clamp(id, 1, VipMemberData::RankCount - 1);
  for (int i = 0; i < 5; ++i) {
    if (!tabs[static_cast<size_t>(i)]) continue;
    rf::Object* tab = tabs[static_cast<size_t>(i)]->Owner();
    if (auto* face = tab->GetComponent<rf::Image>()) {
      // Tab i stands for rank i + 1, so rank 1 lights the first tab and all others get the dark
      // colour.
      face->color = i + 1 == shownRank ? rf::Color::Rgb(0x3d6fb6) : rf::Color::Rgb(0x1b2a48);
    }
  }
  if (textCardTitle) textCardTitle->text = "VIP " + std::to_string(shownRank) + " benefits";
  if (textBuy) {
    textBuy->text = "Reached at " +
                    CoinManager::Convert(VipMemberData::VipRange[static_cast<size_t>(shownRank)]) + " gems" +
                    (shownRank <= vipRank ? "  -  yours!" : "");
  }
  ShowBenefits(benefitList, VipContainer::BenefitText(shownRank), 760, 30);
}

void UIVipMember::Close() {
  UiSound::Play("UI_Back");
  if (animPop) animPop->hideII();
  Manager::HideWaitingOverlay();
}

// The new-rank announcement.

void UIVipUnlock::Show(int newRank) {
  // Fills the pop-up for the given rank and opens it. UpdateVip calls this right after creating
  // the pop-up, so the child pointers must already be set by the template builder.
  rank = newRank;
  if (imgVip) imgVip->rank = rank;
  if (textTitle) textTitle->text = "VIP " + std::to_string(rank) + " UNLOCKED!";
  // The rank is part of the event name, as in "USER_VIP_3".
  rf::Analytics::Send("USER_VIP_" + std::to_string(rank));
  if (rank > 0) ShowBenefits(textSub, VipContainer::BenefitText(rank), 700, 28);
  UiSound::Play("UI_Popup_Open");
  if (animPop) {
    animPop->show([] {
      // The new cap and refill time take effect once the player has seen them.
      StaminaManager::Instance()->UpdateMemberShip();
    });
  }
}

void UIVipUnlock::Hide() {
  if (animPop) animPop->hideII();
}

// The daily gift.

void UIVipReward::SetUp(int gems) {
  // Kept in a member because the payment happens later, in the callback of the opening.
  value = gems;
  int rank = VipMemberData::RankIndex(GameData::UserVip());
  if (textVip) textVip->text = "VIP " + std::to_string(rank);
  if (badge) badge->rank = rank;
  if (textValue) textValue->text = "+" + std::to_string(value);
  UiSound::Play("UI_Popup_Open");
  if (animPop) {
    // Opening the pop-up pays the gift, not the button. paid_ holds it to one payment even if the
    // callback should run again.
    animPop->show([this] {
      if (paid_) return;
      paid_ = true;
      // The membership's own gift does not count toward the membership.
      RewardPayout::Pay(TypeReward::Gem, value, false);
    });
  }
}

// Called by the COLLECT button; it just closes, as the payment belongs to the opening.
void UIVipReward::Hide() {
  if (animPop) animPop->hideII();
}

// Each builder adds the component, creates the children and stores their pointers in it. Text that
// depends on the player stays empty here and is filled by Start, Show or SetUp.
void RegisterVipPanels() {
  rf::Templates::Register(UIVipMember::kTemplatePath, [](rf::Object& root) {
    auto* panel = root.AddComponent<UIVipMember>();
    PopUpParts parts = ui::AddPopUp(root, {1160, 650});
    panel->animPop = parts.anim;
    rf::Object* c = parts.content;
    rf::Label* title =
        ui::AddLabel(c, "Title", "VIP MEMBERSHIP", {0, 272}, 50, ui::Palette::kGold, true, 800);
    title->outlineWidth = 3;
    panel->imgStart = c->CreateChild("imgStart")->AddComponent<VipBadge>();
    panel->imgStart->Owner()->SetLocalPosition({-440, 180});
    panel->imgStart->size = {80, 92};
    panel->imgEnd = c->CreateChild("imgEnd")->AddComponent<VipBadge>();
    panel->imgEnd->Owner()->SetLocalPosition({440, 180});
    panel->imgEnd->size = {80, 92};
    rf::Image* track = ui::AddImage(c, "Track", {0, 185}, {740, 36}, rf::Color::Rgb(0x0d1424), 18);
    track->borderWidth = 2;
    track->borderColor = rf::Color::Rgb(0x4a6496);
    track->raycastTarget = false;
    // The bar is 8 units smaller than its track both ways, which leaves a rim of 4 all round.
    panel->imgFill = ui::AddImage(c, "imgFill", {0, 185}, {732, 28}, ui::Palette::kGold, 14);
    panel->imgFill->gradient = true;
    panel->imgFill->gradientBottom = rf::Color::Rgb(0xc98a1b);
    panel->imgFill->raycastTarget = false;
    panel->textProcess = ui::AddLabel(c, "textProcess", "", {0, 185}, 24, ui::Palette::kText, true, 700);
    panel->textProcess->outlineWidth = 2;
    panel->textNeed = ui::AddLabel(c, "textNeed", "", {0, 138}, 24, ui::Palette::kTextDim, false, 900);
    for (int i = 0; i < 5; ++i) {
      // A fresh copy in each pass, so each tab's callback keeps its own rank.
      int id = i + 1;
      // Five tabs at -400 to 400 in steps of 200; at 180 wide they leave gaps of 20.
      float x = (static_cast<float>(i) - 2.0f) * 200.0f;
      rf::Button* tab =
          ui::AddPressButton(c, "btnVipTab" + std::to_string(id), "VIP " + std::to_string(id), {x, 66},
                             {180, 64}, rf::Color::Rgb(0x1b2a48), [panel, id] { panel->ShowRank(id); });
      auto* badge = tab->Owner()->CreateChild("Badge")->AddComponent<VipBadge>();
      badge->rank = id;
      badge->size = {36, 42};
      badge->Owner()->SetLocalPosition({-62, 0});
      // Shifted right to clear the small badge on the tab's left.
      if (rf::Object* caption = tab->Owner()->FindChild("Text")) caption->SetLocalPosition({20, 2});
      // Stored in rank order, since ShowRank finds the tab to light by its position.
      panel->tabs[static_cast<size_t>(i)] = tab;
    }
    rf::Image* card = ui::AddImage(c, "Card", {0, -140}, {1060, 330}, rf::Color::Rgb(0x16213a), 18);
    card->borderWidth = 2;
    card->borderColor = rf::Color::Rgb(0x3a4763);
    card->raycastTarget = false;
    panel->textCardTitle =
        ui::AddLabel(c, "textCardTitle", "", {-250, -8}, 28, ui::Palette::kGold, true, 500);
    panel->textBuy = ui::AddLabel(c, "textBuy", "", {250, -8}, 22, ui::Palette::kGem, true, 500);
    // An empty holder that ShowBenefits fills. From y -48 in steps of 30, nine rows end at -288,
    // still above the card's lower edge at -305.
    panel->benefitList = c->CreateChild("textSub");
    panel->benefitList->SetLocalPosition({0, -48});
    ui::AddPressButton(c, UIVipMember::kExitButton, "X", {540, 285}, {70, 70}, ui::Palette::kAction,
                       [panel] { panel->Close(); });
  });

  rf::Templates::Register(UIVipUnlock::kTemplatePath, [](rf::Object& root) {
    auto* unlock = root.AddComponent<UIVipUnlock>();
    PopUpParts parts = ui::AddPopUp(root, {820, 640});
    unlock->animPop = parts.anim;
    rf::Object* c = parts.content;
    rf::Object* rays = c->CreateChild("Rays");
    rays->SetLocalPosition({0, 205});
    // The rays share the badge's position so that they spread out from behind it.
    auto* glow = rays->AddComponent<GiftBox>();
    glow->size = {60, 60};
    glow->openness = 1;
    glow->raysOnly = true;
    unlock->imgVip = c->CreateChild("imgVip")->AddComponent<VipBadge>();
    unlock->imgVip->Owner()->SetLocalPosition({0, 205});
    unlock->imgVip->size = {120, 138};
    unlock->textTitle = ui::AddLabel(c, "textTitle", "", {0, 105}, 46, ui::Palette::kGold, true, 760);
    unlock->textTitle->outlineWidth = 3;
    // At 28 per row, ten rows starting from y 55 end at -197, clear of the button, whose top edge
    // is at -229.
    unlock->textSub = c->CreateChild("textSub");
    unlock->textSub->SetLocalPosition({0, 55});
    ui::AddPressButton(c, UIVipUnlock::kOkButton, "GREAT!", {0, -265}, {260, 72}, ui::Palette::kStamina,
                       [unlock] { unlock->Hide(); });
  });

  // UserVipManager calls SetUp straight after creating this pop-up, so the rank, the amount and
  // the badge are left for it to fill.
  rf::Templates::Register(UIVipReward::kTemplatePath, [](rf::Object& root) {
    auto* gift = root.AddComponent<UIVipReward>();
    PopUpParts parts = ui::AddPopUp(root, {560, 420});
    gift->animPop = parts.anim;
    rf::Object* c = parts.content;
    ui::AddLabel(c, "Title", "MEMBER GIFT", {0, 160}, 42, ui::Palette::kGold, true, 500)->outlineWidth = 2;
    gift->badge = c->CreateChild("imgVip")->AddComponent<VipBadge>();
    gift->badge->Owner()->SetLocalPosition({-120, 50});
    gift->badge->size = {90, 104};
    gift->textVip = ui::AddLabel(c, "textVip", "", {-120, -30}, 28, ui::Palette::kText, true, 160);
    AddRewardPicture(c, "Gem", TypeReward::Gem, {70, 50}, 90);
    gift->textValue = ui::AddLabel(c, "textValue", "", {70, -30}, 44, ui::Palette::kGem, true, 200);
    ui::AddLabel(c, "Sub", "Your gems of the day", {0, -90}, 24, ui::Palette::kTextDim, false, 500);
    ui::AddPressButton(c, UIVipReward::kOkButton, "COLLECT", {0, -150}, {240, 68}, ui::Palette::kStamina,
                       [gift] { gift->Hide(); });
  });
}

}  // namespace game
