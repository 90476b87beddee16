/*
 * Runs the daily ladder of reward videos: one component holds how many rungs are taken, one drives
 * each rung card, and one opens, narrates and closes the panel. A tap on the open rung shows a
 * video. Its success callback schedules the grant, which advances the count and then pays.
 * Advancing stores the new count and fires a signal that the panel answers by refreshing all its
 * rungs, so the next one opens without a reload. The shared state is the count, so a rung is done,
 * open or locked purely by comparing its index with it.
 */
#include "game/offers/VideoRewardManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/GameData.h"
#include "game/data/VideoRewardData.h"
#include "game/economy/CoinManager.h"
#include "game/economy/RewardArt.h"
#include "game/economy/RewardPayout.h"
#include "game/services/RewardedVideo.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/Manager.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/RequireService.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"

namespace game {

// Gold first and last-but-one, stamina, then gems; each rung is worth more than the one before
// at every level, so watching on feels worth it.
const std::array<LadderRung, 5> VideoRewardManager::kLadder{{{TypeReward::Gold, 1000, 100},
                                                             {TypeReward::Stamina, 25, 15},
                                                             {TypeReward::Gem, 20, 10},
                                                             {TypeReward::Gold, 2500, 300},
                                                             {TypeReward::Gem, 50, 25}}};

// The ranges are copied from the ladder as (max, min) pairs, in the order GetValueReward hands
// them to ValueAtLevel. The rungs read them in their Start, so they have to be filled here.
void VideoRewardManager::Awake() {
  if (!instance) instance.Reset(this);
  countVideo = VideoRewardData::CountVideo();
  for (size_t i = 0; i < kLadder.size(); ++i) {
    listReward[static_cast<int>(i)] = {kLadder[i].max, kLadder[i].min};
  }
}

// Clears the static reference only when it points at this manager, so a second one going away does
// not unhook the first.
void VideoRewardManager::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

// Linear growth, cut to a whole number. Gold 1000/100 at level 7 gives 9 x 7 + 100 = 163; stamina
// 25/15 at level 7 gives 15.7, paid as 15. Dividing by 100.0 keeps the fraction that integer
// division would lose. The level is not clamped here.
int VideoRewardManager::ValueAtLevel(int max, int min, int level) {
  return static_cast<int>(std::trunc(static_cast<double>(max - min) / 100.0 * level + min));
}

// An index outside the ladder is worth 0.
int VideoRewardManager::GetValueReward(int index) const {
  auto found = listReward.find(index);
  if (found == listReward.end()) return 0;
  return ValueAtLevel(found->second.first, found->second.second, GameData::PlayerLevel());
}

// Accepts just the rung that is next. With a count of 2, index 2 raises it to 3 and opens the
// fourth card; a repeated call with 2 is then ignored. The count must rise before the signal
// fires, because the listeners compare against it.
void VideoRewardManager::OnCompleteVideo(int indexVideo) {
  if (indexVideo != countVideo) return;
  countVideo += 1;
  VideoRewardData::SetCountVideo(countVideo);
  UpdateStatus.Invoke(countVideo);
}

void UIVideoReward::SetUp(int index) { indexReward = index; }

void UIVideoReward::Start() {
  VideoRewardManager* manager = RequireService(videoManager.Get(), "UIVideoReward", "VideoRewardManager");
  if (!manager) return;
  // The amount is fixed when the card starts, so the payout equals the number on the card even if
  // the player level changes while the panel is open.
  valueReward = manager->GetValueReward(indexReward);
  if (textValue) textValue->text = "+" + CoinManager::Convert(valueReward);
  bDone = manager->Done(indexReward);
  CheckAvailaible();
}

// The glow swings between 0.95 and 1.05 of its size about every 1.6 seconds. Unscaled time keeps
// it moving whatever the time scale is.
void UIVideoReward::Update() {
  if (!anim || !anim->ActiveSelf()) return;
  pulse_ += rf::Time::UnscaledDeltaTime();
  float s = 1.0f + 0.05f * std::sin(pulse_ * 4.0f);
  anim->SetLocalScale({s, s});
}

// Picks one of three looks: check mark, glowing open button, or lock. With a count of 2, cards 1
// and 2 are done, card 3 is open, and 4 and 5 are locked. A rung waiting for its grant counts as
// not available, and so does one without a manager.
void UIVideoReward::CheckAvailaible() {
  VideoRewardManager* manager = videoManager.Get();
  bDone = manager && manager->Done(indexReward);
  bool available = manager && !bDone && manager->Availaible(indexReward) && !waiting_;
  if (rectDone) rectDone->SetActive(bDone);
  if (btnVideo) btnVideo->interactable = available;
  if (anim) anim->SetActive(available);
  if (rectUnavailailbe) rectUnavailailbe->SetActive(!bDone && !available);
}

void UIVideoReward::ClickButton() {
  VideoRewardManager* manager = videoManager.Get();
  if (!manager || waiting_ || !manager->Availaible(indexReward)) return;
  // Only the success callback changes state. The other one just passes its text to the status
  // line, so the count stays and the same rung can be tried again.
  RewardedVideo::Show(
      this,
      [this] {
        bDone = true;
        waiting_ = true;
        // The count has not moved yet, so the button is switched off by hand and waiting_ turns
        // further taps away until Grant has run.
        if (btnVideo) btnVideo->interactable = false;
        TaskUtil::Schedule(
            this, [this] { Grant(); }, VideoRewardManager::kGrantDelay);
      },
      [this](const std::string& text) {
        if (say) say(text);
      });
}

// The rung is counted and stored before the reward is paid. The reward text comes last and
// replaces the panel's status line.
void UIVideoReward::Grant() {
  waiting_ = false;
  VideoRewardManager* manager = videoManager.Get();
  if (!manager) return;
  manager->OnCompleteVideo(indexReward);
  // Video gems do not count toward the membership: the membership is earned by playing.
  RewardPayout::Pay(typeReward, valueReward, false);
  if (say) say(RewardPayout::Describe(typeReward, valueReward) + "!");
  Manager::HideWaitingOverlay();
}

void VideoCantro::Start() {
  VideoRewardManager* manager = RequireService(videoManager.Get(), "VideoCantro", "VideoRewardManager");
  if (manager) {
    // The listener captures this component, so its connection is kept in a member and must not
    // outlive it.
    status_ = manager->ListenStatus([this](int) {
      for (UIVideoReward* rung : uiReward) rung->CheckAvailaible();
    });
  }
  UiSound::Play("UI_Popup_Open");
  if (UIVideo) UIVideo->show();
  Manager::HideWaitingOverlay();
  // Two rungs taken leave 3; without a manager the text assumes all 5.
  int left = 5 - (manager ? manager->countVideo : 0);
  Say(left > 0 ? "Watch a video to take the next reward: " + std::to_string(left) + " left today."
               : "All done for today. New rewards tomorrow!");
}

void VideoCantro::Say(const std::string& text) {
  if (textStatus) textStatus->text = text;
}

// The first call wins: leaving_ is never reset, so a second tap cannot ask for another unload. The
// unload is handed to the closing pop-up, or runs at once when there is none.
void VideoCantro::HideVideoReward() {
  if (leaving_) return;
  leaving_ = true;
  UiSound::Play("UI_Back");
  auto unload = [] { rf::SceneManager::UnloadSceneAsync(VideoRewardManager::kSceneName); };
  if (UIVideo) {
    UIVideo->hide(unload);
  } else {
    unload();
  }
}

namespace {

// Builds one card and fills the pointers its component needs. Names and the step label count from
// 1 while the component keeps the index from 0: index 0 becomes "Rung1" with the button
// "btnVideoRung1".
UIVideoReward* BuildRung(rf::Object* parent, int index, const LadderRung& rung, rf::Vec2 position,
                         VideoCantro* cantro) {
  rf::Vec2 size{196, 300};
  rf::Object* card = parent->CreateChild("Rung" + std::to_string(index + 1));
  card->SetLocalPosition(position);
  auto* ui_ = card->AddComponent<UIVideoReward>();
  ui_->SetUp(index);
  ui_->typeReward = rung.typeReward;
  ui_->say = [cantro](const std::string& text) { cantro->Say(text); };
  rf::Image* face = ui::PutImage(card, size, rf::Color::Rgb(0x2f4a78), 18);
  face->gradient = true;
  face->gradientBottom = rf::Color::Rgb(0x1b2a48);
  face->borderWidth = 3;
  face->borderColor = rf::Color::Rgb(0x5b7bb0);
  face->raycastTarget = false;
  ui_->anim = card->CreateChild("anim");
  auto* glow = ui_->anim->AddComponent<RingFrame>();
  glow->size = size + rf::Vec2{14, 14};
  glow->color = ui::Palette::kGold;
  glow->width = 6;
  glow->radius = 24;
  ui::AddLabel(card, "Step", std::to_string(index + 1), {0, 118}, 30, ui::Palette::kTextDim, true, 60);
  AddRewardPicture(card, "Picture", rung.typeReward, {0, 42}, 86);
  ui_->textValue = ui::AddLabel(card, "textValue", "", {0, -36}, 36, ui::Palette::kGold, true, 180);
  ui_->textValue->shrinkToFit = true;
  ui_->btnVideo =
      ui::AddPressButton(card, std::string(VideoRewardManager::kRungPrefix) + std::to_string(index + 1),
                         "WATCH", {0, -106}, {170, 62}, ui::Palette::kAction, [ui_] { ui_->ClickButton(); });
  auto* play = ui_->btnVideo->Owner()->CreateChild("Play")->AddComponent<MarkIcon>();
  play->kind = MarkKind::Play;
  play->size = {34, 34};
  play->Owner()->SetLocalPosition({-56, 0});
  // The caption moves right to make room for the play mark on its left.
  if (rf::Object* caption = ui_->btnVideo->Owner()->FindChild("Text")) caption->SetLocalPosition({18, 2});
  ui_->rectUnavailailbe = AddMarkCover(card, "rectUnavailailbe", size, 140, MarkKind::Lock, 60, {0, 42});
  ui_->rectDone = AddMarkCover(card, "rectDone", size, 150, MarkKind::Check, 80, {0, 30});
  ui::AddLabel(ui_->rectDone, "Taken", "TAKEN", {0, -106}, 28, ui::Palette::kStamina, true, 170);
  return ui_;
}

}  // namespace

void RegisterVideoScene() {
  rf::SceneDefinition definition;
  definition.name = VideoRewardManager::kSceneName;
  definition.buildIndex = 5;
  definition.build = [](rf::Scene& scene) {
    rf::Object* root = scene.CreateObject("VideoRewardPanel");
    auto* manager = root->AddComponent<VideoRewardManager>();
    auto* cantro = root->AddComponent<VideoCantro>();
    // Wired after the component is added, so the reference is meant for Start and later, not for
    // Awake.
    cantro->videoManager = manager;
    PopUpParts parts = ui::AddPopUp(*root, {1190, 600});
    cantro->UIVideo = parts.anim;
    rf::Object* c = parts.content;
    rf::Label* title = ui::AddLabel(c, "Title", "FREE REWARDS", {0, 248}, 54, ui::Palette::kGold, true, 800);
    title->outlineWidth = 3;
    ui::AddLabel(c, "Subtitle", "Five rewards every day, one video each, in order", {0, 198}, 24,
                 ui::Palette::kTextDim, false, 1000);
    for (int i = 0; i < 5; ++i) {
      // Centres the row: cards sit at -444, -222, 0, 222 and 444. Being 196 wide, they leave gaps
      // of 26, and the outer edges at 542 stay inside the panel's half width of 595.
      float x = (static_cast<float>(i) - 2.0f) * 222.0f;
      cantro->uiReward.push_back(
          BuildRung(c, i, VideoRewardManager::kLadder[static_cast<size_t>(i)], {x, 10}, cantro));
      cantro->uiReward.back()->videoManager = manager;
    }
    cantro->textStatus =
        ui::AddLabel(c, "textStatus", "", {-150, -222}, 24, ui::Palette::kTextDim, false, 760);
    ui::AddPressButton(c, VideoRewardManager::kExitButton, "CLOSE", {400, -222}, {230, 72},
                       ui::Palette::kCalm, [cantro] { cantro->HideVideoReward(); });
  };
  rf::SceneManager::Register(std::move(definition));
}

}  // namespace game
