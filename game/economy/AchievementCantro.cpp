/*
 * Builds the achievements pop-up in code and runs its opening and closing. The registered build
 * function creates the panel, the ten rows and the exit button, and BuildRow hands each row's
 * widgets to its Achievement component, which fills in the texts and states itself. On start the
 * frame is hidden, then shown after a short delay; on exit the pop-up is asked to hide and is
 * given the scene unload as its callback.
 */
#include "game/economy/AchievementCantro.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/Achievement.h"
#include "game/economy/RewardArt.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/Manager.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"

namespace game {

// The frame is switched off at once so that the panel is not seen standing still before Show
// starts its animation kShowDelay later.
void AchievementCantro::Start() {
  if (animPop && animPop->frame) animPop->frame->SetActive(false);
  TaskUtil::Schedule(
      this, [this] { Show(); }, kShowDelay);
}

void AchievementCantro::Show() {
  // The frame has to be active again before the animation is started on it, since Start switched
  // it off.
  if (animPop) {
    if (animPop->frame) animPop->frame->SetActive(true);
    animPop->show();
  }
  Manager::HideWaitingOverlay();
  UiSound::Play("UI_Popup_Open");
}

// leaving_ is set once and not cleared, so pressing the exit button again during the hide
// animation neither repeats the sound nor requests a second unload.
void AchievementCantro::UnloadScene() {
  if (leaving_) return;
  leaving_ = true;
  UiSound::Play("UI_Back");
  // Captures nothing, so the callback handed to the animation does not depend on this component
  // still existing.
  auto unload = [] { rf::SceneManager::UnloadSceneAsync(kSceneName); };
  if (animPop) {
    animPop->hide(unload);
  } else {
    unload();
  }
}

namespace {

// `number` serves as the AchievementID value, the medal's text and the suffix of the object names,
// so the enum values 1 to 10 must match the order of the cards. Child positions are relative to
// the card's centre.
Achievement* BuildRow(rf::Object* parent, int number, rf::Vec2 position) {
  rf::Vec2 size{604, 98};
  std::string id = "A" + std::to_string(number);
  rf::Object* card = parent->CreateChild("Achievement" + id);
  card->SetLocalPosition(position);
  auto* row = card->AddComponent<Achievement>();
  row->ID = static_cast<AchievementID>(number);
  rf::Image* face = ui::PutImage(card, size, rf::Color::Rgb(0x2a3f66), 16);
  face->gradient = true;
  face->gradientBottom = rf::Color::Rgb(0x1b2a48);
  face->borderWidth = 2;
  face->borderColor = rf::Color::Rgb(0x4a6496);
  row->rectActive = card->CreateChild("rectActive");
  auto* glow = row->rectActive->AddComponent<RingFrame>();
  // Eight units larger than the card in both directions, 612 by 106, which puts the ring's edge 4
  // units outside on each side.
  glow->size = size + rf::Vec2{8, 8};
  glow->color = ui::Palette::kGold;
  glow->width = 4;
  glow->radius = 18;
  // The medal with the achievement's number.
  rf::Image* medal = ui::AddImage(card, "Medal", {-256, 0}, {70, 70}, ui::Palette::kGold);
  medal->shape = rf::ImageShape::Ellipse;
  medal->borderWidth = 5;
  medal->borderColor = rf::Color::Rgb(0xb07d1c);
  medal->raycastTarget = false;
  ui::AddLabel(medal->Owner(), "Number", std::to_string(number), {0, 0}, 30, rf::Color::Rgb(0x5a3b08), true,
               60);
  row->textName = ui::AddLabel(card, "textName", "", {-40, 26}, 24, ui::Palette::kText, true, 340);
  row->textName->alignment = rf::TextAlign::Left;
  row->textName->shrinkToFit = true;
  row->textSub = ui::AddLabel(card, "textSub", "", {-40, -2}, 18, ui::Palette::kTextDim, false, 340);
  row->textSub->alignment = rf::TextAlign::Left;
  row->textSub->shrinkToFit = true;
  rf::Image* track = ui::AddImage(card, "Track", {-40, -30}, {340, 20}, rf::Color::Rgb(0x0f1729), 10);
  track->raycastTarget = false;
  // The bar is 4 units smaller than its track both ways, leaving a 2 unit rim. Processing moves it
  // through fillAmount, not by changing its size.
  row->imgBar = ui::AddImage(card, "imgBar", {-40, -30}, {336, 16}, ui::Palette::kStamina, 8);
  row->imgBar->raycastTarget = false;
  row->textProcess = ui::AddLabel(card, "textProcess", "", {-40, -30}, 15, ui::Palette::kText, true, 330);
  row->btnClaim = ui::AddPressButton(card, std::string(Achievement::kClaimPrefix) + id, "", {218, 0},
                                     {148, 70}, ui::Palette::kStamina, [row] { row->OnClickButton(); });
  // The picture, the price and the cover are children of the claim button, so they disappear with
  // it when RefreshData hides the button of a finished row.
  row->rewardPicture = row->btnClaim->Owner()->CreateChild("rewardPicture");
  row->rewardPicture->SetLocalPosition({-42, 0});
  row->textPrice =
      ui::AddLabel(row->btnClaim->Owner(), "textPrice", "", {18, 0}, 28, ui::Palette::kText, true, 90);
  row->textPrice->shrinkToFit = true;
  row->rectLockBtn = row->btnClaim->Owner()->CreateChild("rectLockBtn");
  ui::PutImage(row->rectLockBtn, {148, 70}, rf::Color{12, 16, 28, 150}, 20)->raycastTarget = false;
  // A child of the card and not of the button: RefreshData switches the button's object off
  // exactly when this mark has to be visible.
  row->rectDone = card->CreateChild("rectDone");
  row->rectDone->SetLocalPosition({218, 0});
  auto* tick = row->rectDone->CreateChild("Tick")->AddComponent<MarkIcon>();
  tick->kind = MarkKind::Check;
  tick->size = {56, 56};
  tick->Owner()->SetLocalPosition({-40, 0});
  ui::AddLabel(row->rectDone, "Done", "DONE", {28, 0}, 26, ui::Palette::kStamina, true, 90);
  // Hidden until RefreshData has found whether the last tier is claimed.
  row->rectDone->SetActive(false);
  return row;
}

}  // namespace

// Only the definition is registered here; the objects are created when its build function runs
// with a scene.
void RegisterAchievementScene() {
  rf::SceneDefinition definition;
  definition.name = AchievementCantro::kSceneName;
  definition.buildIndex = 4;
  definition.build = [](rf::Scene& scene) {
    rf::Object* root = scene.CreateObject("AchievementPanel");
    auto* cantro = root->AddComponent<AchievementCantro>();
    PopUpParts parts = ui::AddPopUp(*root, {1250, 690});
    cantro->animPop = parts.anim;
    parts.content->SetName("panelimgAchivement");
    rf::Object* c = parts.content;
    rf::Label* title = ui::AddLabel(c, "Title", "ACHIEVEMENTS", {0, 298}, 50, ui::Palette::kGold, true, 800);
    title->outlineWidth = 3;
    // Two columns of five, filled left to right. The integer division gives the line: i = 3 lands
    // at x 308, y 204 - 106 = 98. The step of 106 leaves 8 units between cards 98 high.
    for (int i = 0; i < 10; ++i) {
      float x = i % 2 == 0 ? -308.0f : 308.0f;
      float y = 204.0f - 106.0f * static_cast<float>(i / 2);
      BuildRow(c, i + 1, {x, y});
    }
    ui::AddPressButton(c, AchievementCantro::kExitButton, "X", {572, 296}, {70, 70}, ui::Palette::kAction,
                       [cantro] { cantro->UnloadScene(); });
  };
  rf::SceneManager::Register(std::move(definition));
}

}  // namespace game
