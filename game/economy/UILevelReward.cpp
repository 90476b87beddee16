/*
 * Runs the opening of a level reward box as a timeline in real time. SetupReward fills the texts
 * and the picture, hides the parts and calls Show at once or after a delay; Show hands PlayAnim to
 * the animator, or calls it directly without one. From then on Update advances time_, and Openness
 * turns it into the 0 to 1 value that drives the lid, the reveal and the OK button.
 */
#include "game/economy/UILevelReward.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/CharacterUI.h"
#include "game/economy/CoinManager.h"
#include "game/economy/HeroFigure.h"
#include "game/economy/RewardArt.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"

namespace game {
namespace {

constexpr float kShakeSeconds = 0.35f;

}  // namespace

void UILevelReward::SetupReward(TypeReward type, int value, int level) {
  typeReward = type;
  ValueReward = value;
  if (textTitle) textTitle->text = "LEVEL " + std::to_string(level) + " REWARD";
  // Stamina is written as a plain number, so 5 gives "+5"; other types go through the coin
  // formatting.
  if (textValue) {
    textValue->text =
        type == TypeReward::Stamina ? "+" + std::to_string(value) : "+" + CoinManager::Convert(value);
  }
  if (rectReward) {
    AddRewardPicture(rectReward, "Picture", type == TypeReward::None ? TypeReward::Gold : type, {-70, 0}, 76);
    if (type == TypeReward::None && textValue) textValue->text = "";
  }
  // The parts stay hidden until the lid is half open. The active state of rectReward also tells
  // Update whether the reveal has happened.
  if (rectReward) rectReward->SetActive(false);
  if (rectHero) rectHero->SetActive(false);
  if (rectPlus) rectPlus->SetActive(false);
  // OK stays blocked until Update finds the box fully open, so the reward cannot be skipped by
  // accident.
  if (btnOK) btnOK->interactable = false;
  // The frame is hidden so that it does not appear during the delay; Show turns it on again.
  if (animPop && animPop->frame) animPop->frame->SetActive(false);
  // With a hero to present, the pop-up shows without the delay.
  if (showw) {
    Show();
  } else {
    TaskUtil::Schedule(
        this, [this] { Show(); }, kShowDelay);
  }
}

void UILevelReward::SetupReward(TypeReward type, int value, int level, CharacterID idHero) {
  std::string_view name = EnumName(idHero);
  // Drops the first character of the enum name to leave the number text. The size check matters
  // because substr(1) throws on an empty name and would leave nothing of a one-character name.
  id = std::string(name.size() > 1 ? name.substr(1) : name);
  // Must be set before the other overload is called, which reads it to choose between showing now
  // and later.
  showw = true;
  // Enum values start one above the hero index, so value 1 loads hero 0.
  CharacterUI ui = CharacterUI::Load(EnumValue(idHero) - 1);
  if (textHero) textHero->text = (ui.Name.empty() ? std::string(name) : ui.Name) + "\ncan now be unlocked!";
  if (figure) figure->Setup(ui);
  SetupReward(type, value, level);
}

void UILevelReward::Show() {
  if (animPop) {
    if (animPop->frame) animPop->frame->SetActive(true);
    animPop->show([this] { PlayAnim(); });
  } else {
    PlayAnim();
  }
  UiSound::Play("UI_Popup_Open");
}

void UILevelReward::PlayAnim() {
  opening_ = true;
  time_ = 0;
}

float UILevelReward::Openness() const {
  if (!opening_) return 0;
  // Stays 0 during the shake, then grows linearly. At 0.7 s it is (0.7 - 0.35) / 0.7 = 0.5, and at
  // 1.05 s it reaches 1.
  return std::clamp((time_ - kShakeSeconds) / kOpenSeconds, 0.0f, 1.0f);
}

void UILevelReward::Update() {
  // Nothing here resets opening_, so the rays keep turning after the box is open.
  if (!opening_ || !boxGifAnim) return;
  float before = Openness();
  time_ += rf::Time::UnscaledDeltaTime();
  float open = Openness();
  // A shake before the lid goes, then an eased lift.
  float shake =
      time_ < kShakeSeconds ? std::sin(time_ * 60.0f) * 6.0f * (1.0f - time_ / kShakeSeconds) : 0.0f;
  // The swing starts with an amplitude of 6 and fades to 0 at 0.35 s, with 3 left halfway; after
  // that the box stands straight.
  boxGifAnim->Owner()->SetLocalRotation(shake);
  // Quadratic ease-out: fast at first, slow at the end. An open value of 0.5 already lifts the lid
  // to 0.75.
  boxGifAnim->openness = 1.0f - (1.0f - open) * (1.0f - open);
  boxGifAnim->raysDegrees += rf::Time::UnscaledDeltaTime() * 25.0f;
  // Comparing the values before and after the time step plays the sound once, on the frame where
  // the lid starts to move.
  if (before <= 0 && open > 0) UiSound::Play("UI_AddGem");
  // The active check makes this reveal run once; the hero and the plus appear in the same frame as
  // the reward.
  if (open >= 0.5f && rectReward && !rectReward->ActiveSelf()) {
    rectReward->SetActive(true);
    if (showw && rectHero) {
      rectHero->SetActive(true);
      if (figure) figure->Play("hero");
    }
    if (showw && rectPlus) rectPlus->SetActive(true);
  }
  if (rectReward && rectReward->ActiveSelf()) {
    // The reward rises out of the box and settles.
    float rise = std::clamp((open - 0.5f) * 2.0f, 0.0f, 1.0f);
    // Grows from 0.6 to full size over the second half of the opening: open 0.75 gives rise 0.5
    // and scale 0.8.
    float s = 0.6f + 0.4f * rise;
    rectReward->SetLocalScale({s, s});
  }
  if (open >= 1.0f && btnOK && !btnOK->interactable) btnOK->interactable = true;
}

void UILevelReward::Hide() {
  if (animPop) {
    animPop->hideII();
  } else {
    rf::Object::Destroy(Owner());
  }
}

void RegisterLevelRewardPopUp() {
  rf::Templates::Register(UILevelReward::kTemplatePath, [](rf::Object& root) {
    auto* popup = root.AddComponent<UILevelReward>();
    PopUpParts parts = ui::AddPopUp(root, {700, 600});
    popup->animPop = parts.anim;
    rf::Object* c = parts.content;
    popup->textTitle = ui::AddLabel(c, "textTitle", "", {0, 250}, 44, ui::Palette::kGold, true, 640);
    popup->textTitle->outlineWidth = 3;
    rf::Object* box = c->CreateChild("boxGifAnim");
    box->SetLocalPosition({0, 60});
    popup->boxGifAnim = box->AddComponent<GiftBox>();
    popup->boxGifAnim->size = {220, 220};
    popup->rectReward = c->CreateChild("rectReward");
    popup->rectReward->SetLocalPosition({0, -105});
    rf::Image* plate =
        ui::AddImage(popup->rectReward, "Plate", {0, 0}, {320, 100}, rf::Color{8, 12, 24, 200}, 30);
    plate->raycastTarget = false;
    popup->textValue =
        ui::AddLabel(popup->rectReward, "textValue", "", {40, 0}, 46, ui::Palette::kGold, true, 200);
    popup->rectPlus = c->CreateChild("rectPlus");
    popup->rectPlus->SetLocalPosition({0, 60});
    popup->rectHero = c->CreateChild("rectHero");
    popup->rectHero->SetLocalPosition({215, 60});
    rf::Object* figure = popup->rectHero->CreateChild("Figure");
    figure->SetLocalPosition({0, 75});
    figure->SetLocalScale({0.55f, 0.55f});
    popup->figure = figure->AddComponent<HeroFigure>();
    popup->textHero =
        ui::AddLabel(popup->rectHero, "textHero", "", {0, -62}, 22, ui::Palette::kText, true, 230);
    popup->textHero->wrap = true;
    popup->btnOK = ui::AddPressButton(c, UILevelReward::kOkButton, "OK", {0, -230}, {240, 72},
                                      ui::Palette::kStamina, [popup] { popup->Hide(); });
  });
}

}  // namespace game
