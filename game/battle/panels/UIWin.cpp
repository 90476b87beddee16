/*
 * Pays out a won battle and presents the result. SetUp has to come first: it credits the rewards
 * and sets the values that the counters run up to when Start opens the pop-up. OnOpen then
 * schedules the star banner and the level reward boxes. The banner's state lives in
 * bannerAnimation, bannerLoop and pulse_, which Update turns into a gentle motion of the earned
 * stars. A video can raise numStar afterwards, and the ways out share leaving_.
 */
#include "game/battle/panels/UIWin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/panels/CountUpText.h"
#include "game/battle/panels/PanelFlow.h"
#include "game/battle/panels/PickStar.h"
#include "game/battle/panels/StarShape.h"
#include "game/battle/panels/TalkBox.h"
#include "game/battle/panels/UIDoubleCoin.h"
#include "game/data/GameData.h"
#include "game/data/LEVEL.h"
#include "game/data/LevelData.h"
#include "game/data/ProfileIO.h"
#include "game/data/TutorialData.h"
#include "game/economy/CoinManager.h"
#include "game/economy/LevelRewardManager.h"
#include "game/economy/PlayerLevelManager.h"
#include "game/fighter/BadLogic.h"
#include "game/services/AllInOne.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/MusicManager.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"
#include "game/tutorials/MenuTutorials.h"

namespace game {

// Decided once, when the panel is created: the star lesson is due if it was asked for and has not
// been completed yet.
void UIWin::Awake() { bTutorial = BadLogic::bTutorialStars && !TutorialData::bCompleteStar(); }

void UIWin::SetUp(int numberStar, int coinReward, int expReward) {
  // The panel pays once: a second call would credit the battle twice.
  if (paid_) {
    rf::Log::Info("UIWin: the battle was already paid");
    return;
  }
  paid_ = true;
  // Lasts until the method returns, so a credit that belongs to this payout must stay inside this
  // scope.
  rf::PrefsTransaction payout;  // experience, level and gold together
  CoinReward = coinReward;
  // The count is used to index the three stars and to name the banner animation. A 0 would leave
  // no last star to start the held pose, and a 4 would reach past the third star.
  numStar = std::clamp(numberStar, 1, 3);
  // The bonus has its own line on the card but is credited together with the gold: 200 gold with a
  // bonus of 20 pays 220 in one step.
  int bonus = panels::VipBonus(coinReward);
  if (counters_[0]) counters_[0]->Set(coinReward);
  if (counters_[1]) counters_[1]->Set(bonus);
  if (counters_[2]) counters_[2]->Set(expReward);
  if (PlayerLevelManager::HasInstance()) {
    PlayerLevelManager::Instance()->UpdateExp(expReward);
  } else {
    // Without a level manager the experience is still added to the stored total, so it is not
    // lost.
    GameData::SetPlayerExp(profile::AddToCount(GameData::PlayerExp(), expReward));
  }
  panels::CreditGold(coinReward + bonus);
  // The offer inside the panel doubles this battle's gold and rewrites the gold line.
  CreateDoubleCoin();
}

void UIWin::CreateDoubleCoin() {
  // The offer is created once and reused on later calls. If its template cannot be instantiated,
  // the panel simply works without it.
  if (!tDoubleCoin) {
    // Placed under the content so that it takes on the card's scale; a panel without content uses
    // its own object.
    rf::Object* offer = rf::Templates::Instantiate(UIDoubleCoin::kTemplatePath, content ? content : Owner());
    if (!offer) return;
    offer->SetLocalPosition({0, -185});
    // Kept hidden until OnOpen, so it does not show while the card is still opening.
    offer->SetActive(false);
    tDoubleCoin = offer->GetComponent<UIDoubleCoin>();
  }
  if (tDoubleCoin) tDoubleCoin->SetUp(CoinReward, [this] { CallbackDoubleCoin(); });
}

void UIWin::Start() {
  animPop->show([this] { OnOpen(); });
  UiSound::Play("UI_Popup_Open");
  // The numbers run up while the card opens.
  for (CountUpText* counter : counters_) {
    if (counter) counter->Play();
  }
}

void UIWin::OnOpen() {
  RefreshStarVideo();
  if (MusicManager::HasInstance()) MusicManager::Instance()->PlayOneShot("BGWin");
  if (tDoubleCoin) {
    tDoubleCoin->Owner()->SetActive(true);
    tDoubleCoin->ResetCheck();
  }
  TaskUtil::Schedule(
      this, [this] { ShowBanner(); }, kBannerDelay);
  // The reward boxes of levels just passed open over the panel once its stars have landed.
  TaskUtil::Schedule(
      this, [this] { LevelRewardManager::OpenAfterWin(BattleLevel(), Owner()->Parent()); }, kBoxDelay);
}

void UIWin::ShowBanner() {
  // The stars are children of this banner, which the template leaves inactive, so it is activated
  // before they are played.
  if (skeletonGraphicWin) skeletonGraphicWin->SetActive(true);
  if (txtWin) txtWin->Owner()->SetActive(true);
  // With two stars this plays "star2" once, and the last star to land switches to the looping
  // "duy_tri2".
  PlayBanner("star" + std::to_string(numStar), false);
  int landing = numStar;
  // The star explanation starts once the stars have landed.
  if (bTutorial)
    TaskUtil::Schedule(
        this, [this] { OnShowStar(); }, kStarGap * static_cast<float>(landing) + 0.6f);
  for (int i = 0; i < landing; ++i) {
    bool last = i == landing - 1;
    // The stars start one gap apart: three of them wait 0, 1 and 2 times kStarGap. Only the last
    // one's callback starts the held pose, so the breathing does not begin early.
    pickStars[i]->Play(kStarGap * static_cast<float>(i), [this, last] {
      if (last) PlayBanner("duy_tri" + std::to_string(numStar), true);
    });
  }
}

void UIWin::PlayBanner(const std::string& animation, bool loop) {
  bannerAnimation = animation;
  bannerLoop = loop;
  // Restarting the phase makes the breathing begin at scale 1, since the sine of 0 is 0, and
  // avoids a jump in size.
  pulse_ = 0;
}

void UIWin::Update() {
  // The held pose: the earned stars breathe gently.
  if (!bannerLoop) return;
  // Real time keeps the stars moving while the battle behind the panel is paused.
  pulse_ += rf::Time::UnscaledDeltaTime();
  // The scale swings between 0.95 and 1.05, and one breath takes 2 * pi / 3, about 2.1 seconds.
  float s = 1 + 0.05f * std::sin(pulse_ * 3);
  for (int i = 0; i < numStar; ++i) {
    // A star that is still landing is left out, so that this scaling does not disturb its own
    // animation.
    if (pickStars[i] && !pickStars[i]->Landing()) pickStars[i]->Owner()->SetLocalScale({s, s});
  }
}

void UIWin::RefreshStarVideo() {
  // Three stars are the maximum, so from there on the button is disabled and its hint hidden.
  bool more = numStar < 3;
  if (btnStarVideo) btnStarVideo->interactable = more;
  if (animAddstar) animAddstar->SetActive(more);
}

void UIWin::ClickGetCoinVideo() {
  // Nothing here depends on the panel, so the reward is credited even if the panel has closed
  // during the video.
  AllInOne::Instance().ShowRewardedVideo([] { panels::CreditGold(panels::kVideoCoin); });
}

void UIWin::VideoAddStar() {
  // Checked before the video starts, so nobody watches one for a star that cannot be given.
  // AddStar checks again when the reward arrives.
  if (numStar >= 3) return;
  rf::Ref<UIWin> self(this);
  AllInOne::Instance().ShowRewardedVideo([self] {
    if (self) self->AddStar();
  });
}

void UIWin::AddStar() {
  if (numStar <= 2) {
    ++numStar;
    LEVEL level = BattleLevel();
    LevelData::SetStarLevel(level.IDMap, level.Mode, level.Level, numStar);
    // numStar has already been raised, so the new star sits one below it: going from 1 to 2 plays
    // pickStars[1].
    PickStar* star = pickStars[numStar - 1];
    // The held pose pauses while the new star starts and returns 0.1 seconds later under the name
    // for the new count.
    bannerLoop = false;
    star->Play(0, nullptr);
    TaskUtil::Schedule(
        this, [this] { PlayBanner("duy_tri" + std::to_string(numStar), true); }, 0.1f);
  }
  RefreshStarVideo();
}

LEVEL UIWin::BattleLevel() const {
  // The record of the battle just fought, not the one the campaign moves on to; a panel opened
  // alone (a hero trial's, its tests) reads the shared record.
  if (EnemyManager* enemies = EnemyManager::Instance()) return enemies->PlayedLevel();
  // With no shared record a default LEVEL is returned, which avoids reading an empty optional.
  return LevelData::CurrentLevel.value_or(LEVEL{});
}

void UIWin::ClickReplay() {
  if (leaving_) return;
  // After the tutorial this button leads to the menu instead of a new battle. The flag is static,
  // so it is cleared here to keep later battles from counting as the tutorial.
  if (BadLogic::bTutorial) {
    BadLogic::bTutorial = false;
    leaving_ = true;
    panels::LoadThroughLoading(SceneName::Menu);
    BadLogic::UNPAUSE(PauseHolder::ResultPanel);
  } else {
    // ReplayBattle is given no level, and the shared record may already name the next one, so it
    // is set back to the battle just fought.
    LevelData::CurrentLevel = BattleLevel();
    // When the replay is refused, leaving_ stays false and the buttons keep working.
    leaving_ = panels::ReplayBattle(PauseHolder::ResultPanel);
  }
}

void UIWin::ClickNext() {
  if (leaving_) return;
  leaving_ = true;
  if (BadLogic::bTutorial) {
    BadLogic::bTutorial = false;
    panels::LoadThroughLoading(SceneName::Menu);
  } else {
    panels::LoadThroughLoading(SceneName::Menu);
    // Together with bNext this outlives the panel and carries the player's choice into the menu
    // scene. The tutorial path sets neither.
    AllInOne::Instance().backToSelectLevel = true;
    BadLogic::bNext = true;
    AllInOne::Instance().ShowInterstitial();
  }
  // Both branches end here, so the pause hold is released whichever way the player leaves.
  BadLogic::UNPAUSE(PauseHolder::ResultPanel);
}

void UIWin::CallbackDoubleCoin() {
  // Only the battle's gold is doubled, not the VIP bonus: 200 gold with a bonus of 20 becomes 400
  // +20.
  CoinDouble = 2 * CoinReward;
  tempCoin = CoinReward;
  std::string bonus = CoinManager::Convert(panels::VipBonus(CoinReward));
  std::string tier = std::to_string(panels::VipTier());
  coinRichText = CoinManager::Convert(CoinDouble) + "<color=#ffffffff> +" + bonus +
                 " </color> <color=#ffffffff>(VIP" + tier + ")</color>";
  // A counter that is still running would write over the new text, so it is stopped first.
  if (counters_[0]) counters_[0]->Stop();
  if (textCoin) textCoin->text = CoinManager::Convert(CoinDouble) + " +" + bonus + "  (VIP" + tier + ")";
}

void UIWin::OnShowStar() {
  rf::Object* tutorial = rf::Templates::Instantiate(kTutorialStarPath, Owner()->Parent());
  // The buttons are blocked only once the tutorial exists. Without it nothing would call
  // HideBlockButton, and REPLAY and NEXT would stay locked.
  if (!tutorial) return;
  tutorial->SetName("UITutorialStar");
  UITutorialStar::EndTutorial = [this] { HideBlockButton(); };
  ShowBlockButton();
}

// Locks the way on twice, with covers and by disabling the buttons. HideBlockButton has to undo
// both, so a change here needs its counterpart there.
void UIWin::ShowBlockButton() {
  for (rf::Object* block : rectsBlock) block->SetActive(true);
  for (rf::Button* way : {btnReplay, btnNext}) {
    if (way) way->interactable = false;
  }
}

void UIWin::HideBlockButton() {
  for (rf::Object* block : rectsBlock) block->SetActive(false);
  for (rf::Button* way : {btnReplay, btnNext}) {
    if (way) way->interactable = true;
  }
}

namespace {

StarShape* AddStarShape(rf::Object* parent, const std::string& name, rf::Vec2 position, float size,
                        bool earned) {
  rf::Object* object = parent->CreateChild(name);
  object->SetLocalPosition(position);
  auto* star = object->AddComponent<StarShape>();
  star->space = rf::DrawSpace::Screen;
  star->size = {size, size};
  star->raycastTarget = false;
  // An unearned star is painted dark to serve as a socket; an earned one keeps the default colours
  // of StarShape.
  if (!earned) {
    star->fill = rf::Color::Rgb(0x141c2e);
    star->shine = rf::Color::Rgb(0x1d2942);
    star->rim = rf::Color::Rgb(0x3a4763);
  }
  return star;
}

// An icon and a number that counts up, left aligned.
CountUpText* AddRewardLine(rf::Object* parent, const std::string& name, rf::Vec2 position, rf::Color color,
                           rf::Label** label) {
  *label = ui::AddLabel(parent, name, "+0", position, 50, color, true, 320);
  (*label)->alignment = rf::TextAlign::Left;
  auto* counter = (*label)->Owner()->AddComponent<CountUpText>();
  counter->label = *label;
  return counter;
}

}  // namespace

void UIWin::RegisterTemplate() {
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    auto* win = root.AddComponent<UIWin>();
    PopUpParts parts = ui::AddPopUp(root, {880, 720});
    win->animPop = parts.anim;
    win->content = parts.content;
    rf::Object* c = parts.content;
    c->SetLocalScale({0.8f, 0.8f});  // laid out large, shown to fit the screen

    // The banner: a ribbon with the title, the three star sockets and the stars that land.
    rf::Object* banner = c->CreateChild("skeletonGraphicWin");
    banner->SetLocalPosition({0, 250});
    rf::Image* ribbon = ui::AddImage(banner, "Ribbon", {0, 100}, {640, 110}, ui::Palette::kAction, 24);
    ribbon->gradient = true;
    ribbon->gradientBottom = rf::Color::Rgb(0x9c2c12);
    ribbon->borderWidth = 5;
    ribbon->borderColor = ui::Palette::kGold;
    win->txtWin = ui::AddLabel(banner, "txtWin", "VICTORY", {0, 100}, 72, ui::Palette::kText, true, 600);
    win->txtWin->outlineWidth = 5;
    win->txtWin->outlineColor = rf::Color::Rgb(0x5a1a08);
    // The middle star sits higher and is larger than its neighbours.
    const std::array<rf::Vec2, 3> spots{rf::Vec2{-170, -85}, rf::Vec2{0, -60}, rf::Vec2{170, -85}};
    const std::array<float, 3> sizes{150, 190, 150};
    for (int i = 0; i < 3; ++i) {
      std::string n = std::to_string(i + 1);
      // The socket gets the same spot and size as the gold star, so the star lands exactly on it.
      AddStarShape(banner, "Socket" + n, spots[i], sizes[i], false);
      StarShape* gold = AddStarShape(banner, "Star" + n, spots[i], sizes[i], true);
      auto* pick = gold->Owner()->AddComponent<PickStar>();
      pick->img = gold;
      // Hidden at first, so that only the socket shows for a star not earned.
      gold->Owner()->SetActive(false);
      win->pickStars[i] = pick;
    }
    win->skeletonGraphicWin = banner;
    banner->SetActive(false);

    // The rewards.
    rf::Image* coinIcon = ui::AddImage(c, "IconCoin", {-250, 20}, {62, 62}, ui::Palette::kGold);
    coinIcon->shape = rf::ImageShape::Ellipse;
    coinIcon->borderWidth = 6;
    coinIcon->borderColor = rf::Color::Rgb(0xb07d1c);
    // The order of counters_ is fixed: 0 is the gold, 1 the VIP bonus and 2 the experience. SetUp
    // fills them by these indices, and CallbackDoubleCoin stops index 0.
    win->counters_[0] = AddRewardLine(c, "textCoin", {-50, 20}, ui::Palette::kGold, &win->textCoin);
    ui::AddLabel(c, "VipCaption", "VIP", {-210, -45}, 26, ui::Palette::kGem, true, 80);
    win->counters_[1] = AddRewardLine(c, "textCoinVip", {-10, -45}, ui::Palette::kGem, &win->textCoinVip);
    ui::AddImage(c, "IconExp", {-250, -115}, {70, 46}, ui::Palette::kCalm, 12);
    ui::AddLabel(c, "ExpCaption", "XP", {-250, -115}, 28, ui::Palette::kText, true, 70);
    win->counters_[2] = AddRewardLine(c, "textExp", {-50, -115}, ui::Palette::kText, &win->textExp);

    // The video extras beside the rewards, well inside the frame (half width 440); the way on
    // below.
    win->btnStarVideo = ui::AddPressButton(c, "btnStarVideo", "+1 STAR", {300, 40}, {180, 64},
                                           ui::Palette::kGem, [win] { win->VideoAddStar(); });
    win->animAddstar = c->CreateChild("animAddstar");
    win->animAddstar->SetLocalPosition({320, 98});
    ui::AddImage(win->animAddstar, "Bubble", {0, 0}, {160, 36}, ui::Palette::kText, 14)->raycastTarget =
        false;
    ui::AddLabel(win->animAddstar, "Hint", "Watch a video", {0, 0}, 19, ui::Palette::kPanel, true, 150);
    win->animAddstar->AddComponent<TalkBox>();
    win->btnCoinVideo = ui::AddPressButton(c, "btnCoinVideo", "+300 GOLD", {300, -45}, {180, 64},
                                           ui::Palette::kGold, [win] { win->ClickGetCoinVideo(); });
    win->btnReplay = ui::AddPressButton(c, "btnReplay", "REPLAY", {-180, -295}, {280, 90}, ui::Palette::kCalm,
                                        [win] { win->ClickReplay(); });
    win->btnNext = ui::AddPressButton(c, "btnNext", "NEXT", {180, -295}, {280, 90}, ui::Palette::kAction,
                                      [win] { win->ClickNext(); });
    // The star tutorial's blockers over the way on.
    for (float x : {-180.0f, 180.0f}) {
      // At 290 by 100 over buttons of 280 by 90, each cover reaches 5 units past the button's
      // edges.
      rf::Object* block = c->CreateChild("rectBlock");
      block->SetLocalPosition({x, -295});
      ui::PutImage(block, {290, 100}, rf::Color{0, 0, 0, 120}, 18);
      block->SetActive(false);
      win->rectsBlock.push_back(block);
    }
  });
}

}  // namespace game
