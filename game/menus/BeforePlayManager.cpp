/*
 * Builds and runs the panel shown before a battle, where the player sees the stage and its stamina
 * price, refills and arms boosters, and starts the fight. RegisterTemplate must have stored the
 * builder before ShowBeforePlay first needs it; the built panel is then kept and reused. Each
 * opening goes through Show, which refreshes every slot with OnShow. A slot's stock lives in the
 * profile and its armed flag in GameData, so the widgets only mirror them.
 */
#include "game/menus/BeforePlayManager.h"

#include <algorithm>

#include "engine/content/AssetReader.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/panels/StarShape.h"
#include "game/data/ContentRecords.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/data/ProfileIO.h"
#include "game/economy/BattleStamina.h"
#include "game/economy/CoinManager.h"
#include "game/economy/EconomyLinks.h"
#include "game/fighter/BadLogic.h"
#include "game/menus/LevelRules.h"
#include "game/menus/MenuArt.h"
#include "game/menus/SelectLevelManager.h"
#include "game/services/AllInOne.h"
#include "game/services/QelRemote.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/AudioUIManager.h"
#include "game/shell/Manager.h"
#include "game/shell/MusicMenuManager.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/RewardIcon.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"

namespace game {

// A new game starts with no screen of the last one.
static const rf::ProcessReset reset{[] { BeforePlayManager::Instance.Reset(); }};
namespace {

// The panel builder walks this array and kSlotColors with one index from 0 to 3, so both need four
// entries in the same order.
constexpr UPGRADE_TYPE kTypes[] = {UPGRADE_TYPE::ATK, UPGRADE_TYPE::DEF, UPGRADE_TYPE::HP,
                                   UPGRADE_TYPE::SPEED};
constexpr rf::Color kSlotColors[] = {rf::Color::Rgb(0xe4572e), rf::Color::Rgb(0x3d6fb6),
                                     rf::Color::Rgb(0x3d9b4f), rf::Color::Rgb(0xd0a21c)};

struct BoosterInfo {
  std::string title;
  std::string text;
  int priceGem = 10;
};

// "Config/Boosters": the name, the effect text and the gem price of each stat's booster.
BoosterInfo LoadInfo(UPGRADE_TYPE type) {
  // These defaults stand when the list has no entry for the stat: the enum's name, no effect text
  // and 10 gems.
  BoosterInfo info{std::string(EnumName(type)), "", 10};
  // Loaded on the first call and shared by the later ones, so the four cards cost one load.
  static const rf::Asset asset = rf::Asset::Load("Config/Boosters");
  rf::AssetNode list = asset.Root().Child("boosters");
  for (size_t i = 0; i < list.Size(); ++i) {
    rf::AssetNode entry = list.At(i);
    if (entry.GetString("type", "") != EnumName(type)) continue;
    info.title = entry.GetString("title", info.title);
    info.text = entry.GetString("text", "");
    // The floor of 1 matters because Click passes -priceGem to the wallet: a negative price would
    // flip the sign of the charge.
    info.priceGem = std::max(1, entry.GetInt("priceGem", info.priceGem));
  }
  return info;
}

// The profile key of a stat's stock, such as "SPEEDnum". Saved counts are found by this text, so
// renaming an enum value or the suffix would make existing stock read as 0.
std::string StockKey(UPGRADE_TYPE type) { return std::string(EnumName(type)) + "num"; }

void PlayUi(const char* sound) {
  // The sound player is none only once the process is quitting (its Instance says so).
  if (AudioUIManager* audio = AudioUIManager::Instance()) audio->Play(sound);
}

}  // namespace

// Clamped on reading as well as on writing, so a negative number in the profile counts as an empty
// stock.
int BoosterStock(UPGRADE_TYPE type) { return std::max(0, profile::ReadInt(StockKey(type), 0)); }

void SetBoosterStock(UPGRADE_TYPE type, int value) { profile::WriteInt(StockKey(type), std::max(0, value)); }

// ---- one slot

void BeforeUP::SetTextNum(int number) {
  // An empty stock shows "+" because pressing USE then leads to a refill.
  if (txtNum) txtNum->text = number <= 0 ? "+" : "x" + std::to_string(number);
}

// The slot outlives one opening of the panel, so stock, armed flag and refill offer are all taken
// afresh here.
void BeforeUP::OnShow() {
  SetTextNum(BoosterStock(type));
  bActive = GameData::GetBeforeUP(type);
  if (textGem) textGem->text = std::to_string(priceGem);
  if (rectActive) rectActive->SetActive(bActive);
  if (btnActive) btnActive->interactable = !bActive;
  ChooseFace();
}

void BeforeUP::ChooseFace() {
  // A missing wallet counts as 0 gems. LoadInfo keeps prices at 1 or more, so the slot then shows
  // its video face.
  int gems = CoinManager::Instance() ? CoinManager::Instance()->Gem() : 0;
  // Too few gems force the video face even when no video is ready: 5 gems against a price of 10
  // gives a blocked video face. With enough gems, video is chosen only if one is ready and the
  // draw gives 0.
  bool video =
      gems < priceGem || (AllInOne::Instance().IsRewardedVideoAvailable() && rf::Random::RangeInt(0, 2) == 0);
  if (!video) {
    bVideo = false;
    rectGem->SetActive(true);
    rectVideo->SetActive(false);
    rectBlock->SetActive(false);
    btnClick->interactable = true;
    return;
  }
  rectGem->SetActive(false);
  rectVideo->SetActive(true);
  bool available = AllInOne::Instance().IsRewardedVideoAvailable();
  // bVideo says that a press can play a video now, not merely that the video face shows. ClickUse
  // can still reach Click while the refill button is off, and the false value sends it on to the
  // gem check.
  bVideo = available;
  rectBlock->SetActive(!available);
  btnClick->interactable = available;
}

void BeforeUP::Click() {
  if (bVideo) {
    // The booster is added by the callback, not by the press.
    AllInOne::Instance().ShowRewardedVideo([this] { CallBackDoneVideo(); });
    return;
  }
  CoinManager* wallet = CoinManager::Instance();
  // The slots spend from one wallet, so a price that was covered at opening may not be now. With
  // 15 gems and two prices of 10, the first refill leaves 5 and the second slot turns to its video
  // face instead of buying.
  if (!wallet || wallet->Gem() < priceGem) {
    rectBlock->SetActive(true);
    bVideo = true;
    rectGem->SetActive(false);
    rectVideo->SetActive(true);
    bool available = AllInOne::Instance().IsRewardedVideoAvailable();
    rectBlock->SetActive(!available);
    btnClick->interactable = available;
    bVideo = available;
    return;
  }
  wallet->PurchaseGem(-priceGem, false);
  AddOne();
}

void BeforeUP::CallBackDoneVideo() { AddOne(); }

// Both ways of refilling end here. The stock is read again from the profile, and a refill never
// arms the booster; USE stays off while the slot is already armed.
void BeforeUP::AddOne() {
  int stock = BoosterStock(type) + 1;
  SetBoosterStock(type, stock);
  SetTextNum(stock);
  if (btnActive) btnActive->interactable = !bActive;
}

void BeforeUP::ClickUse() {
  if (bActive) return;
  int stock = BoosterStock(type);
  // With nothing in stock, USE acts as the refill button. Arming the booster gained that way takes
  // another press.
  if (stock <= 0) {
    Click();
    return;
  }
  btnActive->interactable = false;
  SetBoosterStock(type, stock - 1);
  SetTextNum(stock - 1);
  bActive = true;  // arming the same stat twice is impossible from this press on
  TaskUtil::Schedule(
      this,
      [this] {
        if (rectActive) rectActive->SetActive(true);
        GameData::SetBeforeUP(type, true);
        Manager::Instance()->HideWaiting();
      },
      0.25f);
}

// ---- the panel

void BeforePlayUI::SetStar(int star) { menuart::SetStars(Star, std::clamp(star, 0, 3)); }

void BeforePlayUI::Show() {
  // Hide may have switched the panel off, so it is switched on before the animation starts.
  Owner()->SetActive(true);
  Owner()->SetAsLastSibling();
  if (animPop) animPop->show();
  // With no level chosen, a default LEVEL fills the texts and the panel still opens.
  LEVEL level = LevelData::CurrentLevel.value_or(LEVEL{});
  SetStar(LevelData::GetStarLevel(level.IDMap, level.Mode, level.Level));
  MapConfig config = MapConfig::Load(level.iIDMap);
  // A map without a display name is shown by its id.
  std::string mapName = config.DisplayName.empty() ? level.IDMap : config.DisplayName;
  if (txtLevel)
    txtLevel->text = "STAGE " + std::to_string(level.Level) + " - " + mapName + " - MODE (" +
                     LevelRules::ModeTitle(level.Mode) + ")";
  if (txtStamina) txtStamina->text = std::to_string(GameData::PriceStamina);
  for (BeforeUP* slot : slots) slot->OnShow();
  PlayUi("UI_Popup_Open");
}

void BeforePlayUI::Hide() {
  // With an animator, closing is left to its hide(); without one, the panel is switched off at
  // once.
  if (animPop) {
    animPop->hide();
  } else {
    Owner()->SetActive(false);
  }
}

void BeforePlayUI::ClickFight() {
  // This flag outlives the panel, so it is cleared here lest an earlier tutorial's value carry
  // into this battle.
  BadLogic::bTutorialFight = false;
  bool spent = BattleStamina::Charge(GameData::PriceStamina);
  if (MusicMenuManager* music = MusicMenuManager::Instance()) music->Stop();  // none once quitting
  // A refused charge ends here with the button still on and the panel open, so the player can
  // press again.
  if (!spent) return;
  rf::Log::Info("Fight: " + std::to_string(GameData::PriceStamina) + " stamina spent, " +
                std::to_string(GameData::Stamina()) + " left");
  btnFight->interactable = false;  // one battle per press
  Manager::Instance()->LoadScene(SceneName::Main, true);
}

void BeforePlayUI::ClickExit() {
  PlayUi("UI_Back");
  Hide();
}

// ---- the manager

void BeforePlayManager::Start() {
  // The first manager to start becomes Instance and a later one leaves it alone, but each one that
  // starts listens for the hide signal.
  if (!Instance) Instance.Reset(this);
  hideBeforePlay_ = EconomyLinks::hideBeforePlay.Connect([this] { HideUIBeforePlay(); });
}

void BeforePlayManager::OnDestroy() {
  // Only the holder clears the pointer, so destroying a second manager leaves the first reachable.
  if (Instance.Get() == this) Instance.Reset();
}

void BeforePlayManager::ShowBeforePlay() {
  BeforePlayManager* manager = Instance.Get();
  if (!manager) return;
  // Built on the first call. A failed build leaves the pointer null, so the next call tries again.
  if (!manager->beforePlayUI) {
    rf::Object* panel =
        rf::Templates::Instantiate(kTemplatePath, manager->rectUI ? manager->rectUI : manager->Owner());
    manager->beforePlayUI = panel ? panel->GetComponent<BeforePlayUI>() : nullptr;
  }
  if (!manager->beforePlayUI) return;
  manager->beforePlayUI->Show();
  LEVEL level = LevelData::CurrentLevel.value_or(LEVEL{});
  // The rating prompt needs all four conditions at once; the last one admits stage 5 and above.
  if (QelRemote::ShowRate && !GameData::RateUSNow() && SelectLevelManager::instance && level.Level > 4)
    manager->CreateRateUS();
}

void BeforePlayManager::HideUIBeforePlay() {
  if (beforePlayUI) beforePlayUI->Hide();
}

void BeforePlayManager::CreateRateUS() {
  rf::Object* parent = rectUI ? rectUI : Owner();
  // Keeps the prompt to one at a time. The search goes by name, so the template's root has to be
  // called UIRateUS for this to work.
  if (parent->FindChild("UIRateUS")) return;
  rf::Templates::Instantiate(pathRateUS, parent);
}

void BeforePlayManager::RegisterTemplate() {
  // The builder has to fill every widget pointer that the slot and panel code uses unchecked, such
  // as rectGem, rectVideo, rectBlock, btnClick, btnActive and btnFight.
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    root.SetName("UIBeforePlay");
    PopUpParts parts = ui::AddPopUp(root, {1060, 620});
    auto* ui = root.AddComponent<BeforePlayUI>();
    ui->animPop = parts.anim;
    rf::Object* c = parts.content;
    ui->txtLevel = ui::AddLabel(c, "txtLevel", "", {0, 255}, 32, ui::Palette::kGold, true, 980);
    ui->txtLevel->outlineWidth = 2;
    ui->txtLevel->shrinkToFit = true;
    ui->Star = menuart::AddStars(c, "Star", {0, 165}, 3, 96, 116);
    ui::AddLabel(c, "txtBoosters", "BOOSTERS FOR THIS BATTLE", {0, 82}, 24, ui::Palette::kTextDim, true, 600);
    for (int i = 0; i < 4; ++i) {
      UPGRADE_TYPE type = kTypes[i];
      BoosterInfo info = LoadInfo(type);
      std::string stat(EnumName(type));
      // Card centres fall at -372, -124, 124 and 372, which centres the row and leaves a gap of 22
      // between cards 226 wide.
      float x = -372 + 248.0f * static_cast<float>(i);
      rf::Object* card = menuart::AddCard(c, "Booster" + stat, {x, -50}, {226, 230},
                                          rf::Color::Lerp(kSlotColors[i], rf::Color::Rgb(0x16213d), 0.55f),
                                          rf::Color::Rgb(0x10182e), 20)
                             ->Owner();
      auto* slot = card->AddComponent<BeforeUP>();
      slot->type = type;
      slot->priceGem = info.priceGem;
      // The badge: a coloured disc with the stat's letters.
      rf::Image* badge = ui::AddImage(card, "Badge", {0, 58}, {92, 92}, kSlotColors[i]);
      badge->shape = rf::ImageShape::Ellipse;
      badge->gradient = true;
      badge->gradientBottom = rf::Color::Lerp(kSlotColors[i], rf::Color::Rgb(0x000000), 0.45f);
      badge->borderWidth = 4;
      badge->borderColor = rf::Color::Rgb(0xf4f1e8);
      badge->raycastTarget = false;
      // Only the badge text is shortened; button names and the stock key keep the full stat name.
      rf::Label* letters = ui::AddLabel(badge->Owner(), "Stat", stat == "SPEED" ? "SPD" : stat, {0, 2}, 30,
                                        ui::Palette::kText, true, 90);
      letters->outlineWidth = 2;
      ui::AddLabel(card, "Title", info.title, {0, 0}, 24, ui::Palette::kText, true, 210);
      ui::AddLabel(card, "Effect", info.text, {0, -26}, 19, ui::Palette::kTextDim, false, 210);
      slot->txtNum = ui::AddLabel(card, "txtNum", "", {70, 96}, 28, ui::Palette::kGold, true, 90);
      slot->txtNum->outlineWidth = 2;
      slot->btnActive = ui::AddPressButton(card, "btnUse" + stat, "USE", {-52, -78}, {100, 52},
                                           ui::Palette::kAction, [slot] { slot->ClickUse(); });
      slot->btnClick = ui::AddPressButton(card, "btnRefill" + stat, "", {56, -78}, {100, 52},
                                          ui::Palette::kCalm, [slot] { slot->Click(); });
      // The gem and video faces are both children of the refill button, and ChooseFace shows one
      // of them at a time.
      slot->rectGem = slot->btnClick->Owner()->CreateChild("rectGem");
      rf::Object* gemIcon = slot->rectGem->CreateChild("GemIcon");
      gemIcon->SetLocalPosition({-26, 0});
      auto* icon = gemIcon->AddComponent<RewardIcon>();
      icon->kind = TypeReward::Gem;
      icon->size = {30, 30};
      // The icon lies over the refill button, so it must not catch the presses meant for it.
      icon->raycastTarget = false;
      slot->textGem = ui::AddLabel(slot->rectGem, "textGem", "", {14, 0}, 24, ui::Palette::kText, true, 60);
      slot->rectVideo = slot->btnClick->Owner()->CreateChild("rectVideo");
      ui::AddLabel(slot->rectVideo, "Video", "VIDEO", {0, 0}, 20, ui::Palette::kText, true, 96);
      slot->rectBlock =
          ui::AddImage(slot->btnClick->Owner(), "rectBlock", {0, 0}, {100, 52}, rf::Color{0, 0, 0, 150}, 12)
              ->Owner();
      // The plate spans -106 to 106 across the card and so covers both buttons, USE from -102 to
      // -2 and refill from 6 to 106.
      slot->rectActive =
          ui::AddImage(card, "rectActive", {0, -78}, {212, 56}, rf::Color::Rgb(0x2f8f46), 14)->Owner();
      ui::AddLabel(slot->rectActive, "Armed", "ARMED", {0, 0}, 26, ui::Palette::kText, true, 200);
      slot->rectActive->SetActive(false);
      ui->slots.push_back(slot);
    }
    ui->btnExit = ui::AddPressButton(c, "btnExitBeforePlay", "X", {500, 280}, {64, 64}, ui::Palette::kAction,
                                     [ui] { ui->ClickExit(); });
    ui->btnFight = ui::AddPressButton(c, "btnFight", "FIGHT", {0, -240}, {340, 96}, ui::Palette::kAction,
                                      [ui] { ui->ClickFight(); });
    // Done before the stamina cost is added, so the search cannot return the price label. The
    // caption moves 30 to the left to make room for the bolt and the number.
    if (auto* caption = ui->btnFight->Owner()->GetComponentInChildren<rf::Label>()) {
      caption->fontSize = 44;
      caption->SetEnabled(true);
      caption->Owner()->SetLocalPosition({-30, 0});
    }
    rf::Object* cost = ui->btnFight->Owner()->CreateChild("StaminaCost");
    cost->SetLocalPosition({110, 0});
    auto* bolt = cost->AddComponent<RewardIcon>();
    bolt->kind = TypeReward::Stamina;
    bolt->size = {36, 36};
    bolt->raycastTarget = false;
    // The "5" is only a starting text; Show replaces it with GameData::PriceStamina.
    ui->txtStamina = ui::AddLabel(cost, "txtStamina", "5", {34, 0}, 30, ui::Palette::kText, true, 50);
  });
}

}  // namespace game
