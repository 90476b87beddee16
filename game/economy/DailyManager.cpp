/*
 * Runs the daily reward screen and builds its scene. Start turns the login day into a week table
 * and a day slot, loads that table and sets up the seven buttons. A press schedules OnReward,
 * which pays through AddReward, while a finished video enters through SetX2 and either joins the
 * claim or pays the amount again. Both paths share bRewarded, getX2 and claimPending_, and the
 * first two are mirrored in the profile so that a reopened screen finds them. Leaving goes from
 * ClickExit through CallExit to ExitScene.
 */
#include "game/economy/DailyManager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/CharacterData.h"
#include "game/data/GameData.h"
#include "game/data/ProfileIO.h"
#include "game/data/VipMemberData.h"
#include "game/economy/ButtonGetReward.h"
#include "game/economy/DailyCantro.h"
#include "game/economy/RewardArt.h"
#include "game/economy/RewardPayout.h"
#include "game/economy/UICharacterShow.h"
#include "game/services/RewardedVideo.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/Manager.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"

namespace game {
namespace {

// DoubleTaken reads this key and SetX2 writes it, both with the login day counted from the start
// and not the day within the week.
std::string DoubleKey(int d) { return "X2" + std::to_string(d); }

// "1.5", "2", "2.5": the rate as a plain decimal.
std::string PlainRate(float rate) {
  // %g leaves out trailing zeros and prints at most six significant digits, so the text fits the
  // buffer.
  char text[16];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(rate));
  return text;
}

}  // namespace

// Day 8 gives week index 1 and day 1, day 14 gives index 1 and day 7, and day 30 gives index 3 and
// day 2. Anything below 1 counts as day 1.
DailyManager::WeekDay DailyManager::WeekAndDay(int d) {
  WeekDay result;
  if (d < 1) d = 1;
  int w = 0;
  if (d >= 8) {
    w = d / 7;
    // A multiple of seven closes its week and does not open the next: 14 / 7 is 2, but day 14
    // still belongs to week index 1.
    if (d % 7 == 0) w -= 1;
  }
  result.dayReal = d - 7 * w;
  if (result.dayReal == 0) result.dayReal = 7;
  // The cap comes after dayReal is worked out from the full week count. Capping first would turn
  // day 30 into 30 - 21 = 9, outside the seven slots.
  result.n = std::min(w, 3);
  return result;
}

std::string DailyManager::VipHint(int rank) {
  int index = VipMemberData::RankIndex(rank);
  // Besides hiding the hint at the top rank, this keeps index + 1 inside the rate table.
  if (index >= VipMemberData::RankCount - 1) return "";
  return "to increase reward's value " +
         PlainRate(VipMemberData::rateDailyLogin[static_cast<size_t>(index + 1)]) + " times";
}

bool DailyManager::DoubleTaken(int d) { return profile::ReadFlag(DoubleKey(d)); }

// Reads the profile directly, so it can be asked while no daily screen exists.
bool DailyManager::TodayClaimed() {
  return GameData::GetDayRewarded("day" + std::to_string(GameData::DayCount()));
}

// The day, the saved flags and the config are read first, because the buttons, the double button
// and the status text all depend on them.
void DailyManager::Start() {
  countDay = std::max(1, GameData::DayCount());
  WeekDay week = WeekAndDay(countDay);
  n = week.n;
  dayReal = week.dayReal;
  bRewarded = GameData::GetDayRewarded("day" + std::to_string(countDay));
  getX2 = DoubleTaken(countDay);
  // The week index counts from 0 and the tables from 1.
  dailyConfig = DailyConfig::Load(n + 1);
  int rank = GameData::UserVip();
  for (int i = 1; i <= 7; ++i) {
    ButtonGetReward* button = btnsReward[static_cast<size_t>(i - 1)];
    if (!button) continue;
    // Turns a slot of this week back into its login day. On login day 10, dayReal is 3, so slot 1
    // asks for day 8 and slot 2 for day 9.
    if (i < dayReal)
      button->bPastClaimed = GameData::GetDayRewarded("day" + std::to_string(countDay - dayReal + i));
    button->SetUp(
        bRewarded, "DAY " + std::to_string(i), i == dayReal, i < dayReal,
        [this] {
          // Set at the press and not at the payout, so that a video finishing during the delay can
          // tell that a claim is already running.
          claimPending_ = true;
          TaskUtil::Schedule(
              this, [this] { OnReward(); }, kClaimDelay);
        },
        dailyConfig.listDaily[static_cast<size_t>(i - 1)], rank);
  }
  RefreshDoubleButton();
  std::string hint = VipHint(rank);
  if (vipHint) vipHint->SetActive(!hint.empty());
  if (textVipHint) textVipHint->text = hint;
  if (auto* badge = vipHint ? vipHint->GetComponentInChildren<VipBadge>(true) : nullptr) {
    // The badge shows the rank above the player's own, the one the hint speaks of, and stops at
    // the highest rank.
    badge->rank = std::min(VipMemberData::RankIndex(rank) + 1, VipMemberData::RankCount - 1);
  }
  Say(bRewarded ? "Today's reward is yours. Come back tomorrow!" : "Tap today's reward to claim it.");
  if (uiReward) uiReward->show([] { Manager::HideWaitingOverlay(); });
  UiSound::Play("UI_Popup_Open");
}

void DailyManager::Update() {
  // Unscaled time keeps the glow pulsing even when the game's time scale is zero.
  glow_ += rf::Time::UnscaledDeltaTime();
  if (animbtn && animbtn->ActiveSelf()) {
    // The scale swings between 0.96 and 1.04, one full pulse in about 1.6 seconds.
    float s = 1.0f + 0.04f * std::sin(glow_ * 4.0f);
    animbtn->SetLocalScale({s, s});
  }
}

void DailyManager::RefreshDoubleButton() {
  // A hero cannot be doubled; neither can a day that was doubled already.
  bool offer = !getX2 && Today().typeReward != TypeReward::Hero && Today().typeReward != TypeReward::None;
  if (btnX2RW) btnX2RW->interactable = offer;
  if (animbtn) animbtn->SetActive(offer);
}

void DailyManager::Say(const std::string& text) {
  if (textStatus) textStatus->text = text;
}

void DailyManager::OnReward() {
  // Cleared before paying: from here on, a finished video has to pay its share itself and can no
  // longer lean on this claim.
  claimPending_ = false;
  AddReward();
}

// Serves both the claim and the video watched after it, told apart by bRewarded on entry. With a
// value of 100 and a bonus of 20, a plain claim pays 120 and a later video adds 100. If the double
// was taken first, the claim pays 100 + 100 + 20 = 220, the same total.
void DailyManager::AddReward() {
  const Daily& daily = Today();
  bool alreadyClaimed = bRewarded;
  if (daily.typeReward == TypeReward::Hero) {
    // A hero has no amount to pay again, so a second pass ends before anything is unlocked or
    // saved.
    if (alreadyClaimed) return;
    UnlockCharacter();
  } else if (daily.typeReward != TypeReward::None) {
    int amount = daily.ValueReward;
    if (!alreadyClaimed) {
      if (getX2) amount += daily.ValueReward;
      ButtonGetReward* button = btnsReward[static_cast<size_t>(dayReal - 1)];
      // The bonus belongs to the claim alone; the payout for a later video leaves it out.
      if (button) amount += button->CoinBonus;
    }
    RewardPayout::Pay(daily.typeReward, amount);
    rf::Log::Info("DailyManager: day " + std::to_string(countDay) + " pays " +
                  RewardPayout::Describe(daily.typeReward, amount));
    Say(RewardPayout::Describe(daily.typeReward, amount) + (alreadyClaimed ? " for the video" : "") + "!");
  }
  // The day is marked after the payout, and also when its reward type is None. The profile key
  // must match the one Start reads.
  bRewarded = true;
  GameData::SetDayRewarded("day" + std::to_string(countDay), true);
  rf::Log::Info("DailyManager: day " + std::to_string(countDay) + " claimed");
  RefreshDoubleButton();
}

void DailyManager::VideoX2() {
  // One double per login day; getX2 was restored from the profile in Start, so reopening the
  // screen does not offer another.
  if (getX2) return;
  RewardedVideo::Show(
      this, [this] { SetX2(); }, [this](const std::string& text) { Say(text); });
}

// A finished video meets one of three states: a claim still in its delay, a day already paid, or a
// day not yet claimed.
void DailyManager::SetX2() {
  getX2 = true;
  // Saved before any payout below, so the double counts as used from this moment.
  profile::WriteFlag(DoubleKey(countDay), true);
  RefreshDoubleButton();
  // A claim on its way pays the double with it.
  if (claimPending_) return;
  // The profile decides which branch follows, not the copy taken when the screen started.
  bRewarded = GameData::GetDayRewarded("day" + std::to_string(countDay));
  if (bRewarded) {
    // bRewarded is true here, so AddReward pays the plain amount once more, without the bonus.
    AddReward();
  } else if (ButtonGetReward* button = btnsReward[static_cast<size_t>(dayReal - 1)]) {
    // Goes through the same method as the player's own press. getX2 is already set, so a claim
    // that follows pays the double with it.
    button->ClickReward();
  }
}

void DailyManager::UnlockCharacter() {
  // An owned hero pays nothing in exchange, yet AddReward still marks the day as claimed after
  // this returns.
  if (CharacterData::GetCharacterUnlock(kDailyHero)) {
    rf::Log::Info("DailyManager: hero " + std::string(kDailyHero) + " is owned already");
    Say("You own this hero already.");
    return;
  }
  CharacterData::SetCharacterUnlock(kDailyHero);
  Say("A new hero joins you!");
  ShowCharacter();
}

void DailyManager::ShowCharacter() {
  // Without a set parent, the presentation goes under this component's own object.
  rf::Object* parent = heroParent ? heroParent : Owner();
  rf::Object* shown = rf::Templates::Instantiate(UICharacterShow::kTemplatePath, parent);
  if (auto* show = shown ? shown->GetComponent<UICharacterShow>() : nullptr)
    show->SETUP1(2, TYPE_UNLOCK::None, 0);
}

void DailyManager::ClickExit() {
  // Tested here as well as in CallExit so that repeated presses do not replay the sound.
  if (leaving_) return;
  UiSound::Play("UI_Back");
  CallExit();
}

void DailyManager::CallExit() {
  if (leaving_) return;
  // Set before the hide starts and not reset, so the scene is unloaded only once.
  leaving_ = true;
  if (uiReward) {
    // The scene must outlast the hide, so unloading waits for its callback; without a pop-up it
    // happens at once.
    uiReward->hide([this] { ExitScene(); });
  } else {
    ExitScene();
  }
}

void DailyManager::ExitScene() {
  rf::SceneManager::UnloadSceneAsync(kSceneName);
  Manager::HideWaitingOverlay();
}

namespace {

// Builds one day card and stores its parts in the ButtonGetReward fields. Titles and amounts stay
// empty here, since DailyManager::Start supplies them through SetUp.
ButtonGetReward* BuildDay(rf::Object* parent, int day, rf::Vec2 position) {
  rf::Vec2 size{150, 236};
  rf::Object* object = parent->CreateChild(std::string(DailyManager::kDayButtonPrefix) + std::to_string(day));
  object->SetLocalPosition(position);
  auto* day_ = object->AddComponent<ButtonGetReward>();
  rf::Image* face = ui::PutImage(object, size, rf::Color::Rgb(0x2f4a78), 18);
  face->gradient = true;
  face->gradientBottom = rf::Color::Rgb(0x1b2a48);
  face->borderWidth = 3;
  face->borderColor = rf::Color::Rgb(0x5b7bb0);
  day_->face = face;
  auto* button = object->AddComponent<rf::Button>();
  button->pressScale = 0.95f;
  button->onClick.AddListener([day_] { day_->ClickReward(); });
  day_->btnReward = button;
  rf::Image* band = ui::AddImage(object, "TitleBand", {0, 92}, {150, 46}, rf::Color::Rgb(0x16213a), 14);
  band->raycastTarget = false;
  day_->textTitle = ui::AddLabel(object, "textTitle", "", {0, 92}, 26, ui::Palette::kText, true, 140);
  day_->picture = object->CreateChild("Picture");
  day_->picture->SetLocalPosition({0, 22});
  day_->textCoin = ui::AddLabel(object, "textCoin", "", {0, -42}, 32, ui::Palette::kGold, true, 140);
  day_->textCoin->shrinkToFit = true;
  day_->rectVip = object->CreateChild("rectVip");
  day_->rectVip->SetLocalPosition({0, -88});
  day_->imgVip = day_->rectVip->CreateChild("imgVip")->AddComponent<VipBadge>();
  day_->imgVip->Owner()->SetLocalPosition({-48, 0});
  day_->imgVip->size = {30, 34};
  day_->textVip = ui::AddLabel(day_->rectVip, "textVip", "", {14, 0}, 24, ui::Palette::kGem, true, 96);
  day_->textVip->shrinkToFit = true;
  // Today's gold frame, the dark cover of a claimed day with its tick, the lock of a later day.
  day_->rectFocus = object->CreateChild("rectFocus");
  auto* focus = day_->rectFocus->AddComponent<RingFrame>();
  // The ring is 164 by 250 around a 150 by 236 card: 7 units over on each side, as much as the
  // ring is wide.
  focus->size = size + rf::Vec2{14, 14};
  focus->color = ui::Palette::kGold;
  focus->width = 7;
  focus->radius = 24;
  day_->rectClaimed = AddMarkCover(object, "rectClaimed", size, 150, MarkKind::Check, 50, {0, -90});
  day_->rectLock = AddMarkCover(object, "rectLock", size, 120, MarkKind::Lock, 40, {50, 50});
  return day_;
}

}  // namespace

void RegisterDailyRewardScene() {
  rf::SceneDefinition definition;
  definition.name = DailyManager::kSceneName;
  definition.buildIndex = 6;
  // The builder only creates objects and wires pointers into the manager; nothing here reads the
  // player's progress, which waits for Start.
  definition.build = [](rf::Scene& scene) {
    rf::Object* root = scene.CreateObject("DailyRewardPanel");
    auto* manager = root->AddComponent<DailyManager>();
    root->AddComponent<DailyCantro>()->panelDaily = root;
    PopUpParts parts = ui::AddPopUp(*root, {1180, 620});
    manager->uiReward = parts.anim;
    manager->heroParent = root;
    rf::Object* c = parts.content;
    rf::Label* title = ui::AddLabel(c, "Title", "DAILY REWARD", {0, 252}, 56, ui::Palette::kGold, true, 900);
    title->outlineWidth = 3;
    ui::AddLabel(c, "Subtitle", "Come back every day: the rewards grow week by week", {0, 202}, 24,
                 ui::Palette::kTextDim, false, 1000);
    for (int i = 1; i <= 7; ++i) {
      // Day 4 sits in the middle and days 1 and 7 at -486 and 486. A step of 162 leaves 12 units
      // between cards 150 wide.
      float x = (static_cast<float>(i) - 4.0f) * 162.0f;
      manager->btnsReward[static_cast<size_t>(i - 1)] = BuildDay(c, i, {x, 40});
    }
    manager->vipHint = c->CreateChild("DailyVip");
    manager->vipHint->SetLocalPosition({0, -128});
    auto* badge = manager->vipHint->CreateChild("imgVip")->AddComponent<VipBadge>();
    badge->Owner()->SetLocalPosition({-270, 0});
    badge->size = {40, 46};
    manager->textVipHint =
        ui::AddLabel(manager->vipHint, "textVip", "", {20, 0}, 26, ui::Palette::kText, false, 520);
    manager->textVipHint->alignment = rf::TextAlign::Center;
    manager->animbtn = c->CreateChild("animbtn");
    manager->animbtn->SetLocalPosition({-170, -205});
    // The glow shares the button's centre and is 22 wider and 18 taller, so it shows as a rim. It
    // takes no raycasts, which leaves presses to the button.
    ui::PutImage(manager->animbtn, {352, 96}, rf::Color{242, 193, 78, 90}, 34)->raycastTarget = false;
    manager->btnX2RW = ui::AddPressButton(c, DailyManager::kDoubleButton, "x2 REWARD", {-170, -205},
                                          {330, 78}, ui::Palette::kAction, [manager] { manager->VideoX2(); });
    auto* play = manager->btnX2RW->Owner()->CreateChild("Play")->AddComponent<MarkIcon>();
    play->kind = MarkKind::Play;
    play->Owner()->SetLocalPosition({-125, 0});
    play->size = {44, 44};
    // Moves the caption right to make room for the play mark on the left.
    if (rf::Object* caption = manager->btnX2RW->Owner()->FindChild("Text"))
      caption->SetLocalPosition({30, 2});
    ui::AddPressButton(c, DailyManager::kExitButton, "CLOSE", {190, -205}, {250, 78}, ui::Palette::kCalm,
                       [manager] { manager->ClickExit(); });
    manager->textStatus =
        ui::AddLabel(c, "textStatus", "", {0, -272}, 24, ui::Palette::kTextDim, false, 1000);
  };
  rf::SceneManager::Register(std::move(definition));
}

}  // namespace game
