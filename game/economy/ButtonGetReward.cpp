/*
 * Fills one day's cell of the login reward screen and handles its press. SetUp picks the marks
 * from focus, block and rewarded, then sets the picture, the amount and the membership bonus;
 * ShowClaimed gives the claimed look both there and after a press. SetUp reads bPastClaimed, so
 * for a past day it must be set before the call.
 */
#include "game/economy/ButtonGetReward.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/VipMemberData.h"
#include "game/economy/CoinManager.h"
#include "game/economy/RewardArt.h"
#include "game/shell/UiKit.h"

namespace game {

void ButtonGetReward::SetUp(bool rewarded, const std::string& title, bool focus, bool block,
                            std::function<void()> cb, const Daily& daily, int rank) {
  clickReward = std::move(cb);
  if (textTitle) textTitle->text = title;
  if (rectFocus) rectFocus->SetActive(focus);
  if (rectLock) rectLock->SetActive(false);
  if (rectClaimed) rectClaimed->SetActive(false);
  bool pressable = focus && !rewarded;
  if (btnReward) btnReward->interactable = pressable;
  bool showBonus = true;
  if (!focus) {
    // A past day is over and a later one not reached: neither can be pressed. A past day shows
    // the tick when it was claimed, else the lock; later ones the lock.
    if (block) {
      showBonus = false;
      bClaimedLook = true;
      if (rectClaimed) rectClaimed->SetActive(bPastClaimed);
      if (rectLock) rectLock->SetActive(!bPastClaimed);
    } else if (rectLock) {
      rectLock->SetActive(true);
    }
  } else if (rewarded) {
    ShowClaimed();
    showBonus = false;
  }
  ShowPicture(daily.typeReward);
  // For a hero, ValueReward is shown as the hero's number and is not an amount to multiply, so
  // there is no bonus.
  if (daily.typeReward == TypeReward::Hero) {
    showBonus = false;
    CoinBonus = 0;
    if (textCoin) textCoin->text = "Hero " + CoinManager::Convert(daily.ValueReward);
  } else {
    int index = VipMemberData::RankIndex(rank);
    // Only the part of the rate above 1 is the bonus, cut to a whole number: a rate of 1.5 on 100
    // gives 50.
    CoinBonus = static_cast<int>((VipMemberData::rateDailyLogin[static_cast<size_t>(index)] - 1.0f) *
                                 static_cast<float>(daily.ValueReward));
    if (textVip) textVip->text = "+" + std::to_string(CoinBonus);
    if (imgVip) imgVip->rank = index;
    if (textCoin)
      textCoin->text = daily.typeReward == TypeReward::None ? "-" : std::to_string(daily.ValueReward);
  }
  if (rectVip) rectVip->SetActive(showBonus && CoinBonus > 0);
  if (face) face->color = bClaimedLook ? rf::Color::Rgb(0x3a4458) : face->color;
}

// The look and the button change before the callback runs, so anything the callback sets on this
// cell is not overwritten afterwards.
void ButtonGetReward::ClickReward() {
  ShowClaimed();
  if (btnReward) btnReward->interactable = false;
  if (clickReward) clickReward();
}

void ButtonGetReward::ShowClaimed() {
  bClaimedLook = true;
  if (rectClaimed) rectClaimed->SetActive(true);
  if (rectVip) rectVip->SetActive(false);
  if (face) face->color = rf::Color::Rgb(0x3a4458);
}

void ButtonGetReward::ShowPicture(TypeReward kind) {
  if (!picture) return;
  // SetUp may run again on the same cell, so the old picture goes before a new one is added.
  for (const auto& child : picture->Children()) rf::Object::Destroy(child.get());
  if (kind == TypeReward::None) return;
  AddRewardPicture(picture, "Picture", kind, {0, 0}, 64);
}

}  // namespace game
