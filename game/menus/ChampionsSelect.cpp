/*
 * Builds the home page's hero carousel and keeps it in step with ID, the hero index the rest hangs
 * on. Build lays out the widgets and wires their taps, and Start picks the first ID. From then on
 * paging goes through ScrollTo, which sets ID, redraws the figures with Show and calls ChooseHero;
 * that stores the focus and ends in Validate, which derives the texts, bars and buttons.
 * CurrentCharacterID follows the focus even onto a locked hero, while CurrentHeroID is written
 * here only by GetHeroBest and CheckHeroReady.
 */
#include "game/menus/ChampionsSelect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "game/battle/panels/StarShape.h"
#include "game/data/CharacterData.h"
#include "game/data/CharacterLibrary.h"
#include "game/data/ProfileIO.h"
#include "game/economy/CharacterUI.h"
#include "game/economy/CoinManager.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/HeroUnlock.h"
#include "game/fighter/BadLogic.h"
#include "game/menus/HeroFigureView.h"
#include "game/menus/MainPanel.h"
#include "game/menus/MenuArt.h"
#include "game/menus/SubPowCharacter.h"
#include "game/menus/SwipePad.h"
#include "game/services/AllInOne.h"
#include "game/shell/Manager.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/RewardIcon.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"

namespace game {

// A new game starts with no screen of the last one.
static const rf::ProcessReset reset{[] { ChampionsSelect::instance.Reset(); }};
namespace {

constexpr const char* kCurrentHeroKey = "CurrentHeroID";
constexpr float kHeroX = -120;  // the stage's centre on the home page
// Index i means the same stat in kStats, kStatNames, kStatScale and in the statBars and statValues
// that Build fills, so a reorder has to touch all of them.
constexpr UPGRADE_TYPE kStats[] = {UPGRADE_TYPE::ATK, UPGRADE_TYPE::DEF, UPGRADE_TYPE::HP,
                                   UPGRADE_TYPE::SPEED};
constexpr const char* kStatNames[] = {"ATK", "DEF", "HP", "SPD"};
// A full bar: about the best a hero reaches at the top of its upgrades.
constexpr float kStatScale[] = {220, 160, 2600, 14};

// Turns a 0-based carousel index into the 1-based id and pins strays to the ends: 4 gives 5, 20
// gives 17, -3 gives 1.
CharacterID IdOf(int index) { return static_cast<CharacterID>(std::clamp(index, 0, 16) + 1); }

const char* ClassName(TYPE_CHAR type) {
  switch (type) {
    case TYPE_CHAR::Warrior:
      return "WARRIOR";
    case TYPE_CHAR::Assassin:
      return "ASSASSIN";
    case TYPE_CHAR::Tanker:
      return "TANKER";
    case TYPE_CHAR::Rogue:
      return "ROGUE";
    default:
      return "FIGHTER";
  }
}

HeroFigureView* AddFigure(rf::Object* parent, const char* name, rf::Vec2 at, rf::Vec2 size, float ppu) {
  rf::Object* o = parent->CreateChild(name);
  o->SetLocalPosition(at);
  auto* view = o->AddComponent<HeroFigureView>();
  view->size = size;
  view->pixelsPerUnit = ppu;
  return view;
}

}  // namespace

bool ChampionsSelect::Owned(int index) {
  const Character& hero = CharacterLibrary::Get(IdOf(index));
  return HeroUnlock::Owned(hero);
}

float ChampionsSelect::Power(int index) {
  CharacterStat s = CharacterLibrary::Get(IdOf(index)).CurrentFormat();
  // HP weighs most because the stats are summed raw: 100 + 60 + 1000 + 8 gives 1168, a quarter of
  // which is 292.
  return (s.ATK.Value + s.DEF.Value + s.HP.Value + s.SPD.Value) * 0.25f;
}

int ChampionsSelect::BestOwnedHero() {
  int best = 0;
  // Starting below zero lets an owned hero with power 0 still win. When nothing is owned the
  // result stays 0, so the index is no proof of ownership.
  float bestPower = -1;
  for (int i = 0; i < kHeroes; ++i) {
    if (!Owned(i)) continue;
    float p = Power(i);
    if (p > bestPower) {
      bestPower = p;
      best = i;
    }
  }
  return best;
}

int ChampionsSelect::StoredHeroIndex() {
  std::string id = CharacterData::CurrentCharacterID();
  // The text "None" goes to the first hero quietly; other unusable text gets the warning below.
  if (id == "None") return 0;
  auto parsed = EnumParse<CharacterID>(id);
  if (!parsed || *parsed == CharacterID::None) {
    rf::Log::Warning("CurrentCharacterID is \"" + id + "\", not a hero id (C1 ... C17): C1 is shown");
    return 0;
  }
  return EnumValue(*parsed) - 1;
}

ChampionsSelect* ChampionsSelect::Build(rf::Object* page, rf::Object* hudParent) {
  rf::Object* root = page->CreateChild("HeroCarousel");
  auto* select = root->AddComponent<ChampionsSelect>();
  select->HudParent = hudParent;

  // The stage: a spotlight, a pedestal, the neighbours dimmed at the sides.
  rf::Image* light = ui::AddImage(root, "Spotlight", {kHeroX, 20}, {500, 500}, rf::Color{120, 170, 255, 40});
  light->shape = rf::ImageShape::Ellipse;
  light->raycastTarget = false;
  rf::Image* pedestal = ui::AddImage(root, "Pedestal", {kHeroX, -192}, {320, 66}, rf::Color::Rgb(0x2e4a7d));
  pedestal->shape = rf::ImageShape::Ellipse;
  pedestal->gradient = true;
  pedestal->gradientBottom = rf::Color::Rgb(0x0e1630);
  pedestal->borderWidth = 3;
  pedestal->borderColor = rf::Color::Rgb(0x6fa8ff);
  pedestal->raycastTarget = false;
  for (float x : {kHeroX - 270, kHeroX + 270}) {
    rf::Image* small = ui::AddImage(root, x < 0 ? "PedestalLeft" : "PedestalRight", {x, -140}, {160, 34},
                                    rf::Color{30, 44, 80, 200});
    small->shape = rf::ImageShape::Ellipse;
    small->raycastTarget = false;
  }
  select->figureLeft = AddFigure(root, "FigureLeft", {kHeroX - 270, -25}, {160, 240}, 36);
  select->figureRight = AddFigure(root, "FigureRight", {kHeroX + 270, -25}, {160, 240}, 36);
  for (HeroFigureView* side : {select->figureLeft, select->figureRight}) {
    side->Owner()->AddComponent<rf::CanvasGroup>()->alpha = 0.45f;
    side->breathe = false;
  }
  select->figure = AddFigure(root, "FigureHero", {kHeroX, -5}, {300, 380}, 64);

  auto* pad = ui::AddImage(root, "SwipePad", {kHeroX, 0}, {520, 400}, rf::Color{0, 0, 0, 0})
                  ->Owner()
                  ->AddComponent<SwipePad>();
  pad->onNext = [select] { select->Next(); };
  pad->onPrevious = [select] { select->Previous(); };
  ui::AddPressButton(root, "btnCarouselPrev", "<", {kHeroX - 350, 40}, {74, 96}, ui::Palette::kCalm,
                     [select] { select->Previous(); });
  ui::AddPressButton(root, "btnCarouselNext", ">", {kHeroX + 350, 40}, {74, 96}, ui::Palette::kCalm,
                     [select] { select->Next(); });

  select->txtName = ui::AddLabel(root, "txtHeroName", "", {kHeroX, 262}, 50, ui::Palette::kText, true, 460);
  select->txtName->outlineWidth = 3;
  select->txtClass = ui::AddLabel(root, "txtHeroClass", "", {kHeroX, 222}, 24, ui::Palette::kGem, true, 300);
  select->stars = menuart::AddStars(root, "HeroStar", {kHeroX, 190}, 5, 30, 34);
  select->lockBadge = menuart::AddLock(root, "HeroLock", {kHeroX + 110, 60}, 64);
  select->skill = SubPowCharacter::Build(root, {kHeroX - 165, 0});

  // The hero's card on the right: stats, power, and what it takes to play.
  // Its bottom stays clear of the campaign button under it (the right column, MenuScene).
  rf::Object* card = menuart::AddCard(root, "HeroStats", {445, 125}, {330, 270}, menuart::Colors::kCardTop,
                                      menuart::Colors::kCardBottom)
                         ->Owner();
  ui::AddLabel(card, "StatsTitle", "STATS", {0, 110}, 28, ui::Palette::kGold, true, 300);
  for (int i = 0; i < 4; ++i) {
    float y = 72 - 40 * static_cast<float>(i);
    ui::AddLabel(card, std::string("StatName") + kStatNames[i], kStatNames[i], {-118, y}, 24,
                 ui::Palette::kTextDim, true, 70);
    ui::AddImage(card, std::string("StatTrack") + kStatNames[i], {10, y - 14}, {200, 10},
                 rf::Color{10, 14, 28, 255}, 5)
        ->raycastTarget = false;
    rf::Image* bar = ui::AddImage(card, std::string("StatBar") + kStatNames[i], {10, y - 14}, {200, 10},
                                  ui::Palette::kAction, 5);
    bar->raycastTarget = false;
    bar->gradient = true;
    bar->gradientBottom = rf::Color::Rgb(0xf2c14e);
    select->statBars.push_back(bar);
    select->statValues.push_back(ui::AddLabel(card, std::string("StatValue") + kStatNames[i], "", {60, y + 6},
                                              24, ui::Palette::kText, true, 160));
  }
  select->txtPower = ui::AddLabel(card, "txtPower", "", {0, -84}, 24, ui::Palette::kGold, true, 300);

  select->TxtReady =
      ui::AddLabel(card, "TxtReady", "Ready to fight!", {0, -111}, 24, ui::Palette::kStamina, true, 310);
  select->TxtReady->outlineWidth = 2;
  select->btnUpgrade = ui::AddPressButton(root, "btnHeroUpgrade", "UPGRADE", {kHeroX, -258}, {220, 58},
                                          ui::Palette::kStamina, [select] {
                                            // The panel is looked up at the tap because links can
                                            // only be wired once Build has returned; without a
                                            // panel the tap does nothing.
                                            if (MainPanel* panel = select->links.Panel("ChampionsSelect"))
                                              panel->OnClickUpgradeHero();
                                          });
  select->btnUnlock = ui::AddPressButton(root, "btnHeroUnlock", "", {kHeroX - 95, -258}, {180, 58},
                                         ui::Palette::kGold, [select] { select->Unlock(); });
  // The price group is the unlock button's own object, so hiding the button in Validate hides the
  // price and its icon too.
  select->priceGroup = select->btnUnlock->Owner();
  select->txtPrice =
      ui::AddLabel(select->priceGroup, "txtPrice", "", {18, 0}, 26, rf::Color::Rgb(0x2b1a05), true, 170);
  rf::Object* icon = select->priceGroup->CreateChild("PriceIcon");
  icon->SetLocalPosition({-62, 0});
  auto* reward = icon->AddComponent<RewardIcon>();
  reward->size = {34, 34};
  reward->raycastTarget = false;
  select->btnTry = ui::AddPressButton(root, "btnCarouselTry", "TRY", {kHeroX + 95, -258}, {180, 58},
                                      ui::Palette::kCalm, [select] { select->ClickTry(); });
  return select;
}

void ChampionsSelect::Start() {
  if (!instance) instance.Reset(this);
  tryHero_ = EconomyLinks::tryHero.Connect([this](int index) { ClickTry(index); });
  // The hero screens of the economy reach the heroes through the carousel.
  followCardPage_ = EconomyLinks::followCardPage.Connect([this](int index) { ScrollTo(index); });
  showCardSelect_ = EconomyLinks::showCardSelect.Connect([this] { SetEnabled(true); });
  int stored = StoredHeroIndex();
  // Back from a trial battle: the hero just tried.
  if (BadLogic::bTryHero) {
    // The flag is used up here so that a later Start goes back to the stored hero. A
    // TryCharacterID that names no hero leaves the stored index in place.
    BadLogic::bTryHero = false;
    if (auto tried = EnumParse<CharacterID>(CharacterData::TryCharacterID);
        tried && *tried != CharacterID::None)
      stored = EnumValue(*tried) - 1;
  }
  // ID is set directly because ScrollTo does nothing while carouselEnabled is false. ChooseHero
  // then also stores a hero just tried as CurrentCharacterID, locked or not.
  ID = stored;
  Show();
  ChooseHero();
}

void ChampionsSelect::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

void ChampionsSelect::Update() {
  if (!carouselEnabled) return;
  if (rf::Input::GetKeyDown("Right")) Next();
  if (rf::Input::GetKeyDown("Left")) Previous();
}

const Character& ChampionsSelect::Hero() const { return CharacterLibrary::Get(IdOf(ID)); }

void ChampionsSelect::Next() { ScrollTo((ID + 1) % kHeroes); }

void ChampionsSelect::Previous() { ScrollTo((ID + kHeroes - 1) % kHeroes); }

void ChampionsSelect::ScrollTo(int index) {
  // A disabled carousel drops the request altogether, so followCardPage, GetHeroBest and
  // ScrollToCurrentHero leave ID unchanged too.
  if (!carouselEnabled) return;
  // C++ keeps the sign in %, so kHeroes is added and the sum reduced again: -1 becomes 16 and 20
  // becomes 3.
  ID = ((index % kHeroes) + kHeroes) % kHeroes;
  Show();
  ChooseHero();
}

void ChampionsSelect::ScrollToCurrentHero() {
  // Reads CurrentHeroID, a 0-based number, not the CurrentCharacterID text that StoredHeroIndex
  // reads. The scroll then makes that hero the CurrentCharacterID as well.
  int stored = std::clamp(profile::ReadInt(kCurrentHeroKey, 0), 0, kHeroes - 1);
  ScrollTo(stored);
}

void ChampionsSelect::SetEnabled(bool enabled) { carouselEnabled = enabled; }

void ChampionsSelect::Show() {
  figure->SetHero(IdOf(ID));
  figureLeft->SetHero(IdOf((ID + kHeroes - 1) % kHeroes));
  figureRight->SetHero(IdOf((ID + 1) % kHeroes));
}

void ChampionsSelect::ChooseHero() {
  // The focus is published in forms that must agree: the 0-based index, the 1-based IFocusCharId
  // (ID 4 gives 5) and the stored id text. Ownership isn't checked, so code that needs a playable
  // hero has to ask CheckHeroReady.
  iCurrentCharIDFocus = ID;
  CharacterData::IFocusCharId = ID + 1;
  CharacterData::SetCurrentCharacterID(CharacterData::IcharIDToString(ID));
  Validate();
}

void ChampionsSelect::Validate() {
  const Character& hero = Hero();
  CharacterUI look = CharacterUI::Load(ID);
  unlocked = HeroUnlock::Owned(hero);
  bAvailaibleUnlock = HeroUnlock::AvailableToBuy(hero);
  txtName->text = look.Name.empty() ? hero.name : look.Name;
  txtClass->text = ClassName(hero.type_Char);
  if (skill) skill->SetHero(IdOf(ID), hero.subPow);
  // Whole and half stars: a half star is lit at half strength.
  int whole = static_cast<int>(std::floor(hero.star));
  // A rating of 3.5 gives whole 3 and half true, so stars[3] gets the dimmer colours; 3.4 gives no
  // half. This follows SetStars so that the dimmer colours stay, and the size check keeps a rating
  // of 5.5 from reaching past the last star.
  bool half = hero.star - static_cast<float>(whole) >= 0.5f;
  menuart::SetStars(stars, whole);
  if (half && whole < static_cast<int>(stars.size())) {
    stars[static_cast<size_t>(whole)]->fill = rf::Color::Rgb(0xa8822f);
    stars[static_cast<size_t>(whole)]->shine = rf::Color::Rgb(0xc9a85a);
  }
  CharacterStat stat = hero.CurrentFormat();
  for (int i = 0; i < 4; ++i) {
    float value = stat.GetValue(kStats[i]).Value;
    statValues[static_cast<size_t>(i)]->text =
        CoinManager::Convert(static_cast<long long>(std::lround(value)));
    // The bar shows the share of a full scale: ATK 110 of 220 fills half. The lower bound keeps a
    // sliver visible, so HP 50 of 2600, about 0.02, is drawn as 0.04.
    float share = std::clamp(value / kStatScale[i], 0.04f, 1.0f);
    statBars[static_cast<size_t>(i)]->fillAmount = share;
  }
  txtPower->text = "POWER " + CoinManager::Convert(static_cast<long long>(std::lround(Power(ID))));

  bool dailyOnly = ID == static_cast<int>(kUnlockedHeroIndex);
  // Shown at once for an owned hero or the daily-reward one. Other locked heroes get it hidden
  // here, and the last block of this method relies on that to fill in their text.
  TxtReady->Owner()->SetActive(unlocked || dailyOnly);
  TxtReady->text = unlocked ? "Ready to fight!" : "Only unlock by Daily Reward!";
  TxtReady->color = unlocked ? ui::Palette::kStamina : ui::Palette::kGold;
  btnUpgrade->Owner()->SetActive(unlocked);
  if (lockBadge) lockBadge->SetActive(!unlocked);
  btnTry->Owner()->SetActive(!unlocked);
  bool priced = hero.TypeUnlock == TYPE_UNLOCK::Gold || hero.TypeUnlock == TYPE_UNLOCK::Gem;
  btnUnlock->Owner()->SetActive(!unlocked && !dailyOnly);
  if (!unlocked && !dailyOnly) {
    txtPrice->text = priced ? CoinManager::Convert(HeroUnlock::Price(hero)) : "LOCKED";
    if (auto* icon = priceGroup->FindChild("PriceIcon")) {
      icon->SetActive(priced);
      if (auto* reward = icon->GetComponent<RewardIcon>())
        reward->kind = hero.TypeUnlock == TYPE_UNLOCK::Gem ? TypeReward::Gem : TypeReward::Gold;
    }
    // Locked behind a reward: the button shows its locked look and explains on a tap.
    if (auto* image = btnUnlock->Owner()->GetComponent<rf::Image>())
      image->color = bAvailaibleUnlock ? ui::Palette::kGold : menuart::Colors::kLocked;
    // Runs last so that it overrides a price written above: a Gold or Gem hero that AvailableToBuy
    // refuses reads LOCKED.
    if (!bAvailaibleUnlock) txtPrice->text = "LOCKED";
  }
  // Reached only by a locked hero other than the daily-reward one, whose note is already on. If it
  // can't be bought, its own textLock explains why, or plain "Locked" when that is empty.
  if (!unlocked && !TxtReady->Owner()->ActiveSelf()) {
    TxtReady->Owner()->SetActive(true);
    TxtReady->text =
        bAvailaibleUnlock ? "Unlock to fight" : (hero.textLock.empty() ? "Locked" : hero.textLock);
    TxtReady->color = ui::Palette::kTextDim;
  }
}

void ChampionsSelect::Unlock() {
  // The index is copied because ID may move on before the callback runs, and the trial must be for
  // the hero that was asked about. The other callback uses the current ID and goes through
  // ChooseHero, so the buttons and texts are worked out again.
  int index = ID;
  HeroUnlock::Request(
      Hero(), HudParent ? HudParent : Owner(), [this, index] { ClickTry(index); },
      [this] {
        ChooseHero();
        if (figure) figure->SetHero(IdOf(ID));
      });
}

void ChampionsSelect::ClickTry() { ClickTry(ID); }

void ChampionsSelect::ClickTry(int id) {
  // The id is stored before the video so that Start can find it after the trial. The battle flag
  // and the scene load wait for the video's callback, plus half a second.
  CharacterData::TryCharacterID = CharacterData::IcharIDToString(id);
  AllInOne::Instance().ShowRewardedVideo([this] {
    TaskUtil::ScheduleWithTimeScale(
        this,
        [] {
          BadLogic::bTryLevel = true;
          Manager::Instance()->LoadScene(SceneName::Main, true);
        },
        0.5f);
  });
}

void ChampionsSelect::GetHeroBest() {
  int best = BestOwnedHero();
  indexHeroBest = best;
  power = Power(best);
  // Saved before the scroll, so the choice is kept even when a disabled carousel ignores ScrollTo.
  // With no hero owned, index 0 is saved.
  profile::WriteInt(kCurrentHeroKey, best);
  ScrollTo(best);
}

bool ChampionsSelect::CheckHeroReady() {
  // Asks Owned again because the unlocked field is only as recent as the last Validate. On false
  // nothing is written, and CurrentHeroID keeps its earlier value.
  if (!Owned(ID)) return false;
  profile::WriteInt(kCurrentHeroKey, ID);
  return true;
}

}  // namespace game
