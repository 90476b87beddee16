/*
 * Runs a timed offer to continue a lost battle and sees that it is answered once. Start opens the
 * pop-up, and the countdown begins when the opening has finished; Update drains it and calls Exit
 * at zero. ClickVideo stops the clock, after which either the reward callback revives the player
 * or Update notices a failed video and restores the offer. Subclasses supply Revive and NonRevive,
 * and answered_ guards both endings.
 */
#include "game/battle/panels/UIRevivalBase.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/services/AllInOne.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/Manager.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"

namespace game {

void UIRevivalBase::Start() {
  if (btnVideo) btnVideo->interactable = true;
  if (rectBlock) rectBlock->SetActive(false);
  if (imgFill) imgFill->fillAmount = 1;
  animPop->show([this] { StartCountdown(); });
  UiSound::Play("UI_Popup_Open");
}

void UIRevivalBase::StartCountdown() {
  // The clock is set only now, so the opening animation takes nothing from the player's time.
  timer = duration;
  ratio = 1;
  bFilling = true;
  bReady = true;
  ShowTime();
}

void UIRevivalBase::Update() {
  if (bRevival) {
    // A video that ended without its reward gives the offer back, so a lost battle never
    // stays stuck behind a paused panel.
    AllInOne::Answer answer = AllInOne::Instance().lastAnswer;
    // None, which ClickVideo sets, means the video has not ended yet, so the panel keeps waiting.
    if (answer == AllInOne::Answer::Skipped || answer == AllInOne::Answer::Unavailable) Unblock();
    return;
  }
  if (!bFilling) return;
  // Unscaled time keeps the countdown running while game time stands still.
  timer -= rf::Time::UnscaledDeltaTime();
  // A duration of zero would divide by zero. The ratio becomes 0 instead, and the first update
  // already ends the offer.
  ratio = duration > 0 ? timer / duration : 0;
  ShowTime();
  if (timer <= 0) {
    bFilling = false;
    Exit();
  }
}

void UIRevivalBase::ShowTime() {
  // Nearest whole second, halves to the even neighbour.
  float shown = timer > 0 ? std::nearbyint(timer) : 0.0f;
  // For example 6.6 shows 7, while 6.5 and 5.5 both show 6. The last half second reads 0.
  if (txtTime) txtTime->text = std::to_string(static_cast<int>(shown));
  if (imgFill) imgFill->fillAmount = ratio > 0 ? ratio : 0;
}

void UIRevivalBase::ClickVideo() {
  if (answered_ || bRevival) return;
  if (btnVideo) btnVideo->interactable = false;
  if (rectBlock) rectBlock->SetActive(true);
  StopCountdown();
  bRevival = true;
  // Update polls this value as soon as bRevival is set. A Skipped left over from an earlier video
  // would hand the offer back at once, so it is wiped before the new video starts.
  AllInOne::Instance().lastAnswer = AllInOne::Answer::None;
  rf::Ref<UIRevivalBase> self(this);
  AllInOne::Instance().ShowRewardedVideo([self] {
    if (!self) return;
    self->bRevival = false;
    if (Manager::HasInstance()) Manager::Instance()->HideWaiting();
    self->ReviveAfterClose();
  });
}

void UIRevivalBase::Unblock() {
  // If the video fails before the opening has finished, bReady is still false and the countdown is
  // left for StartCountdown to begin.
  bRevival = false;
  if (btnVideo) btnVideo->interactable = true;
  if (rectBlock) rectBlock->SetActive(false);
  // The countdown goes on from where the video stopped it.
  if (bReady && timer > 0) bFilling = true;
}

void UIRevivalBase::ReviveAfterClose() {
  if (answered_) return;
  // Set now and not when the closing animation ends, so a tap on skip in between cannot also lose
  // the battle.
  answered_ = true;
  bFilling = false;
  animPop->hide([this] { Revive(); });
}

void UIRevivalBase::Exit() {
  if (answered_) return;
  answered_ = true;
  bFilling = false;
  // The loss is reported before the panel closes, whereas a revival waits until it has closed.
  NonRevive();
  animPop->hide();
}

void UIRevivalBase::OnDisable() { rf::Object::Destroy(Owner()); }

void UIRevivalBase::BuildCommon(rf::Object& root, UIRevivalBase* panel, const std::string& title) {
  PopUpParts parts = ui::AddPopUp(root, {700, 640});
  panel->animPop = parts.anim;
  rf::Object* c = parts.content;
  rf::Label* heading = ui::AddLabel(c, "Title", title, {0, 250}, 60, ui::Palette::kGold, true, 640);
  heading->outlineWidth = 4;
  heading->outlineColor = rf::Color::Rgb(0x5a3a08);
  // The ring: a dark disc, the draining fill, and the seconds in the middle.
  rf::Image* track = ui::AddImage(c, "Ring", {0, 70}, {230, 230}, rf::Color::Rgb(0x141c2e));
  track->shape = rf::ImageShape::Ellipse;
  track->raycastTarget = false;
  panel->imgFill = ui::AddImage(c, "imgFill", {0, 70}, {230, 230}, ui::Palette::kStamina);
  panel->imgFill->shape = rf::ImageShape::Ellipse;
  panel->imgFill->fillMethod = rf::FillMethod::Radial360;
  panel->imgFill->raycastTarget = false;
  // A disc 180 wide over the 230 wide fill leaves a visible ring 25 wide.
  rf::Image* hole = ui::AddImage(c, "Hole", {0, 70}, {180, 180}, ui::Palette::kPanel);
  hole->shape = rf::ImageShape::Ellipse;
  hole->raycastTarget = false;
  panel->txtTime = ui::AddLabel(c, "txtTime", "7", {0, 70}, 96, ui::Palette::kText, true, 170);
  panel->btnVideo = ui::AddPressButton(c, "btnVideo", "REVIVE (VIDEO)", {0, -120}, {400, 90},
                                       ui::Palette::kStamina, [panel] { panel->ClickVideo(); });
  panel->btnSkip = ui::AddPressButton(c, "btnSkip", "NO THANKS", {0, -245}, {260, 66}, ui::Palette::kCalm,
                                      [panel] { panel->Exit(); });
  panel->rectBlock = c->CreateChild("rectBlock");
  // Centred at -170 and 260 high, the cover spans -300 to -40 and so hides both buttons, whose
  // edges reach from -278 to -75.
  panel->rectBlock->SetLocalPosition({0, -170});
  ui::PutImage(panel->rectBlock, {680, 260}, rf::Color{0, 0, 0, 140}, 20);
  panel->rectBlock->SetActive(false);
}

}  // namespace game
