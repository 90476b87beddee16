/*
 * Builds the hints the menus show after the first fight and decides when each is due. The campaign
 * pointer and the level walk keep a live instance, through which static calls from the menus reach
 * them. The star pages are a registered template, while the upgrade walk and the lose hint test
 * the TutorialData flags before they appear. Progress runs through shared flags: picking a level
 * makes the stars due, and the finished stars, together with the fight flag, open the way to the
 * upgrade walk and the lose hint.
 */
#include "game/tutorials/MenuTutorials.h"

#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/TutorialData.h"
#include "game/fighter/BadLogic.h"
#include "game/shell/AnimHand.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"

namespace game {

// A new game starts with no screen of the last one.
static const rf::ProcessReset reset{[] {
  // These are statics, so they outlive a single game: a left-over instance would make Create()
  // return at once, and a left-over EndTutorial could call into a panel that is gone.
  TutorialFight::instance.Reset();
  TutorialLevel::instance.Reset();
  UITutorialStar::EndTutorial = nullptr;
}};
namespace {

// A pointing hand that bobs between two frames at `at`, pointing down at what lies below.
void AddHand(rf::Object* parent, rf::Vec2 at) {
  rf::Object* hand = parent->CreateChild("Hand");
  hand->SetLocalPosition(at);
  rf::Object* frames[2];
  for (int i = 0; i < 2; ++i) {
    frames[i] = hand->CreateChild(i == 0 ? "Up" : "Down");
    // Up sits 14 units above Down, and that difference is the whole bob.
    frames[i]->SetLocalPosition({0, i == 0 ? 14.0f : 0.0f});
    rf::Image* palm = ui::AddImage(frames[i], "Palm", {0, 22}, {46, 52}, rf::Color::Rgb(0xffe0bd), 16);
    palm->borderWidth = 3;
    palm->borderColor = rf::Color::Rgb(0x5a3a1a);
    // The hand lies near the button it points at, so its images must let taps through.
    palm->raycastTarget = false;
    rf::Image* finger = ui::AddImage(frames[i], "Finger", {0, -18}, {18, 40}, rf::Color::Rgb(0xffe0bd), 9);
    finger->borderWidth = 3;
    finger->borderColor = rf::Color::Rgb(0x5a3a1a);
    finger->raycastTarget = false;
  }
  auto* anim = hand->AddComponent<AnimHand>();
  anim->rects = {frames[0], frames[1]};
  anim->fDelay = 0.35f;
}

rf::Label* Bubble(rf::Object* parent, const std::string& name, const std::string& text, rf::Vec2 at,
                  float width) {
  rf::Image* bubble = ui::AddImage(parent, name, at, {width, 84}, rf::Color{12, 20, 40, 230}, 22);
  bubble->borderWidth = 3;
  bubble->borderColor = ui::Palette::kGold;
  bubble->raycastTarget = false;
  // The text is 30 units narrower than its bubble, 15 on each side: a 440 wide bubble gives 410
  // for the text, and longer text shrinks to fit.
  rf::Label* label =
      ui::AddLabel(bubble->Owner(), "Text", text, {0, 0}, 28, ui::Palette::kText, true, width - 30);
  label->shrinkToFit = true;
  return label;
}

}  // namespace

// ---- the campaign pointer

void TutorialFight::Create(rf::Object* menuRoot, CampaignButtonSpot spot) {
  if (instance || !menuRoot) return;
  rf::Object* holder = menuRoot->CreateChild(kObjectName);
  // The spot is filled in once the component exists; Start() reads it, so it must not be needed
  // any earlier.
  holder->AddComponent<TutorialFight>()->spot = std::move(spot);
}

void TutorialFight::Start() {
  if (!instance) instance.Reset(this);
  rf::Object* home = spot.button ? spot.button->Parent() : nullptr;
  if (home) {
    // The overlay shares its parent with the button, so the button's local position can be used
    // here unchanged. For a button at (300, -100) the hand goes to (150, -30) and the bubble to
    // (40, 70).
    overlay = home->CreateChild("UITutorialFight");
    rf::Image* dim = ui::AddImage(overlay, "Dim", {0, 0}, {4000, 3000}, rf::Color{0, 0, 0, 150});
    // The dim takes the taps meant for the rest of the page, which leaves the lifted button as the
    // one to press.
    dim->raycastTarget = true;
    rf::Vec2 target = spot.button->LocalPosition();
    AddHand(overlay, target + rf::Vec2{-150, 70});
    Bubble(overlay, "Hint", "Your journey starts here: tap CAMPAIGN!", target + rf::Vec2{-260, 170}, 560);
    // Comes after the dim is created: the button has to end up above it, or the dim would take its
    // taps.
    if (spot.lift) spot.lift();
  }
  BadLogic::bTutorialFight = true;
  // Recorded when the pointer starts, not when it is tapped away, so leaving the menu halfway does
  // not bring it back.
  TutorialData::SetbCompleteFight(true);
}

void TutorialFight::OnCampaignOpened() {
  if (TutorialFight* pointer = instance.Get()) pointer->OnSkip();
}

void TutorialFight::OnSkip() {
  UiSound::Play("UI_Tutorial_Click");
  if (spot.release) spot.release();
  // The overlay hangs under the home page and not under this object, so destroying the owner alone
  // would leave the dim behind.
  if (overlay) rf::Object::Destroy(overlay);
  overlay = nullptr;
  rf::Object::Destroy(Owner());
}

void TutorialFight::OnDestroy() {
  // The comparison keeps a component that is not the registered one from clearing the live one's
  // entry.
  if (instance.Get() == this) instance.Reset();
}

// ---- the level walk

void TutorialLevel::Create(rf::Object* panel) {
  if (instance || !panel) return;
  rf::Object* overlay = panel->CreateChild("UITutorialLevel");
  auto* walk = overlay->AddComponent<TutorialLevel>();
  instance.Reset(walk);
  walk->steps[0] = overlay->CreateChild("Step0");
  // The level grid's first button sits at the grid's top left.
  AddHand(walk->steps[0], {64 + 10, 140 + 20 + 70});
  Bubble(walk->steps[0], "Hint", "Pick a level to fight", {430, 305}, 380);
  walk->steps[1] = overlay->CreateChild("Step1");
  Bubble(walk->steps[1], "Hint", "Arm boosters, then FIGHT!", {370, -205}, 330);
  ui::AddPressButton(walk->steps[1], "btnTutorialLevelOK", "OK", {370, -278}, {110, 52}, ui::Palette::kAction,
                     [walk] { walk->OnSkip(); });
  walk->steps[1]->SetActive(false);
}

void TutorialLevel::ClickSelectLevel() {
  TutorialLevel* walk = instance.Get();
  // Set before the null test: the stars become due even when no level walk is running.
  BadLogic::bTutorialStars = true;
  if (!walk) return;
  walk->steps[0]->SetActive(false);
  walk->steps[1]->SetActive(true);
  // Over the pre-battle panel, which opened above the level selection.
  rf::Object* overlay = walk->Owner();
  // Moves the overlay from the level panel to that panel's parent, as the last sibling. If the
  // panel has no parent, the overlay stays where it is and still shows page 1.
  if (rf::Object* top = overlay->Parent() ? overlay->Parent()->Parent() : nullptr) {
    overlay->SetParent(top);
    overlay->SetAsLastSibling();
  }
}

void TutorialLevel::OnSkip() {
  UiSound::Play("UI_Tutorial_Click");
  // Lowers the flag that TutorialFight::Start() raised.
  BadLogic::bTutorialFight = false;
  BadLogic::bTutorialStars = true;
  rf::Object::Destroy(Owner());
}

void TutorialLevel::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

// ---- the stars

void UITutorialStar::Click() {
  UiSound::Play("UI_Tutorial_Click");
  // The count is the index of the page on show. Taps at 0 and 1 turn to pages 1 and 2; the third
  // tap finds 2 and ends, so count + 1 never passes the last of the three pages.
  if (count <= 1) {
    rects[count]->SetActive(false);
    rects[count + 1]->SetActive(true);
    ++count;
    return;
  }
  End();
}

void UITutorialStar::End() {
  // Destroy() takes effect at the end of the frame, so another tap can still arrive here; the flag
  // keeps the ending from running twice.
  if (ended_) return;
  ended_ = true;
  BadLogic::bTutorialStars = false;
  TutorialData::SetbCompleteStar(true);
  if (EndTutorial) EndTutorial();
  EndTutorial = nullptr;
  rf::Object::Destroy(Owner());
}

void UITutorialStar::OnDestroy() {
  // An explanation that goes away with its panel before the last page still counts as seen.
  if (!ended_) TutorialData::SetbCompleteStar(true);
  EndTutorial = nullptr;  // it belongs to the win panel of this battle
}

void UITutorialStar::RegisterTemplate() {
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    auto* tutorial = root.AddComponent<UITutorialStar>();
    const char* pages[3] = {"Win fast to earn more stars!", "Keep your health high for a better score.",
                            "Three stars on every level: can you get them all?"};
    for (int i = 0; i < 3; ++i) {
      rf::Object* page = root.CreateChild("Page" + std::to_string(i));
      Bubble(page, "Hint", pages[i], {0, 250}, 760);
      // Page 0 alone starts visible, which matches the initial count of 0.
      page->SetActive(i == 0);
      tutorial->rects[i] = page;
    }
    ui::AddPressButton(&root, "btnStepStar", "NEXT", {450, 250}, {140, 64}, ui::Palette::kAction,
                       [tutorial] { tutorial->Click(); });
  });
}

// ---- the upgrade walk

void UITutorialUpgrade::PlaceIfDue(rf::Object* panel, std::function<void()> clickGold,
                                   std::function<void()> clickGem) {
  if (!panel || TutorialData::bCompleteUpgrade() || !TutorialData::bCompleteStar() ||
      !TutorialData::bCompleteFight())
    return;
  // The completion flag is set in End(), so while a walk is still open this child's name is what
  // prevents a second one.
  if (panel->FindChild(kObjectName)) return;
  rf::Object* overlay = panel->CreateChild(kObjectName);
  auto* walk = overlay->AddComponent<UITutorialUpgrade>();
  const char* pages[3] = {"Gold makes your hero stronger: NEXT buys one step.",
                          "Gems buy a step even before your level allows it.",
                          "Stronger heroes win faster - and earn more stars!"};
  for (int i = 0; i < 3; ++i) {
    rf::Object* page = overlay->CreateChild("Page" + std::to_string(i));
    Bubble(page, "Hint", pages[i], {0, -300}, 760);
    page->SetActive(i == 0);
    walk->rects[i] = page;
  }
  ui::AddPressButton(overlay, "btnStepUpgrade", "NEXT", {470, -300}, {140, 64}, ui::Palette::kAction,
                     [walk] { walk->Click(); });
  walk->ClickGold = std::move(clickGold);
  walk->ClickGem = std::move(clickGem);
}

// Turns the page first, then runs the step that the page just left had announced. The first tap
// shows page 1 and calls ClickGold, the second shows page 2 and calls ClickGem, the third ends the
// walk. An empty callback is skipped and the page still turns.
void UITutorialUpgrade::Click() {
  UiSound::Play("UI_Tutorial_Click");
  if (count >= 2) {
    End();
    return;
  }
  rects[count]->SetActive(false);
  rects[count + 1]->SetActive(true);
  if (count == 0 && ClickGold) ClickGold();
  if (count == 1 && ClickGem) ClickGem();
  ++count;
}

void UITutorialUpgrade::End() {
  if (!TutorialData::bCompleteUpgrade()) TutorialData::SetbCompleteUpgrade(true);
  rf::Object::Destroy(Owner());
}

// ---- the lose hint

void TutorialLoseUpgrade::PlaceIfDue(rf::Object* content, rf::Vec2 upgradeButton) {
  if (!content || BadLogic::bTutorial || !TutorialData::bCompleteFight() || !TutorialData::bCompleteStar())
    return;
  // Tested after the other conditions, so a loss that comes too early does not touch the once-only
  // key.
  if (!TaskUtil::CheckKeyOne(kOnceKey)) return;
  rf::Object* hint = content->CreateChild("rectSubUpgrade");
  // Between the upgrade button and the one under it, covering neither.
  Bubble(hint, "Hint", "Upgrade your hero to win next time!", upgradeButton + rf::Vec2{0, -90}, 440);
}

}  // namespace game
