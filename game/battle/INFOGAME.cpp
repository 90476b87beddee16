/*
 * Turns the battle's outcome into its end sequence. Start listens for OnEndGame, whose handler
 * sets bEnd once and schedules the panel for that outcome. CreateWin rates the fight and stores
 * the stars, then TakeLevel hands the result to the enemy manager. bEnd is what keeps a second
 * outcome, or the developer key, from starting the sequence again.
 */
#include "game/battle/INFOGAME.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Input.h"
#include "game/battle/BattleReport.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/panels/UITryHero.h"
#include "game/battle/panels/UIWin.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/economy/GoldExp.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/BattlePhase.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/MusicManager.h"
#include "game/shell/RequireService.h"
#include "game/shell/TaskUtil.h"
#include "game/skills/CinematicLastHit.h"
#include "game/skills/SlowmotionManager.h"

namespace game {
namespace {

struct StarRule {
  double timeLimit;
  float healthThreshold;  // percent
};

// Harder modes allow more seconds but ask for less health left. The default covers Normal: 120 s
// and 30 percent.
StarRule RuleFor(MODE mode) {
  switch (mode) {
    case MODE::Hard:
      return {150, 25};
    case MODE::SrazyHard:
      return {180, 20};
    case MODE::Nightmare:
      return {210, 10};
    default:
      return {120, 30};
  }
}

void StopMusic() {
  if (MusicManager::HasInstance()) MusicManager::Instance()->Stop();
}

}  // namespace

void INFOGAME::Awake() {
  // The first component keeps the instance; a later one does not replace it while it lives.
  if (!instance) instance.Reset(this);
}

void INFOGAME::Start() {
  onEndGame_ =
      EventDispatcher::Listen(EventID::OnEndGame, [this](const EventParam& p) { OnEndGame(p.Text()); });
}

void INFOGAME::Update() {
  // A development shortcut: the A key wins the battle at once.
  if (bEnd || !LaunchOptions::DeveloperKeyDown("A")) return;
  GameData::Reset();
  BattlePhase::Decide(CinematicLastHit::rateHealth);
  PlayerLogic::bEndWeapon = true;
  bEnd = true;
  bWin = true;
  CreateWin();
  // Keeps the half second between panel and campaign step that OnEndGame has with 4 and 4.5 s.
  TaskUtil::Schedule(
      this, [this] { TakeLevel(); }, 0.5f);
}

void INFOGAME::OnEndGame(const std::string& s) {
  GameData::Reset();
  if (bEnd) return;
  PlayerLogic::bEndWeapon = true;
  bEnd = true;
  // A hero trial shows the same panel whether won or lost, and never schedules TakeLevel, so it
  // does not advance the campaign. Outside a trial, any text other than "W" counts as a loss.
  if (BadLogic::bTryLevel) {
    bWin = s == "W";
    TaskUtil::Schedule(
        this, [this] { CreateBuyHero(); }, kPanelDelay);
  } else if (s == "W") {
    bWin = true;
    TaskUtil::Schedule(
        this, [this] { CreateWin(); }, kPanelDelay);
    // Must come after CreateWin, which falls back to LevelData::CurrentLevel when there is no
    // enemy manager; once the campaign has moved on, that could name a different level from the
    // one fought.
    TaskUtil::Schedule(
        this, [this] { TakeLevel(); }, kTakeLevelDelay);
  } else {
    bWin = false;
    TaskUtil::Schedule(
        this, [this] { CreateLose(); }, kPanelDelay);
  }
  EventDispatcher::Post(EventID::PauseButton, false);
  CreateKdotO();
  if (AudioManager* audio = AudioManager::Instance()) {
    bool first = TaskUtil::Qel();
    audio->Play(bWin ? (first ? "Win1" : "Win2") : (first ? "Lose1" : "Lose2"));
  }
  onEndGame_.Disconnect();
  EventDispatcher::Post(EventID::SlowMotion, "FreezeTime");
}

void INFOGAME::CreateKdotO() { rf::Templates::Instantiate(pathKO, rectUI); }

void INFOGAME::CreateBuyHero() {
  StopMusic();
  BadLogic::PAUSE(PauseHolder::ResultPanel);
  rf::Object* panel = rf::Templates::Instantiate("UI/UITryHero", rectHUD);
  if (auto* tryHero = panel ? panel->GetComponent<UITryHero>() : nullptr) tryHero->Show();
}

void INFOGAME::CreateLose() {
  StopMusic();
  BadLogic::PAUSE(PauseHolder::ResultPanel);
  rf::Templates::Instantiate(pathUILose, rectHUD);
  if (BattleReport* result = RequireService(report.Get(), "INFOGAME", "BattleReport"))
    result->Finish(false, 0);
}

void INFOGAME::CreateWin() {
  StopMusic();
  BadLogic::PAUSE(PauseHolder::ResultPanel);
  rf::Object* panel = rf::Templates::Instantiate(pathUIwin, rectHUD);
  auto* win = panel ? panel->GetComponent<UIWin>() : nullptr;
  // The tutorial shows fixed values and returns before the payout, so no stars are stored and no
  // report is finished here.
  if (BadLogic::bTutorial) {
    if (win) win->SetUp(3, 1000, 0);
    return;
  }
  // Stars, gold and experience of the win reach the profile together.
  rf::PrefsTransaction payout;
  EnemyManager* queue = RequireService(enemies.Get(), "INFOGAME", "EnemyManager");
  LEVEL level = queue ? queue->PlayedLevel() : LevelData::CurrentLevel.value_or(LEVEL{});
  GoldExpMap reward;
  // A level without an entry in the table keeps the default reward, and its stars are still
  // stored.
  if (auto entry = GoldExp::Load(level.iIDMap, level.Mode).Level(level.Level)) reward = *entry;
  int stars = GetStarLevel(level.Mode);
  LevelData::SetStarLevel(level.IDMap, level.Mode, level.Level, stars);
  if (win) win->SetUp(stars, reward.gold, reward.exp);
  if (BattleReport* result = RequireService(report.Get(), "INFOGAME", "BattleReport"))
    result->Finish(true, stars);
}

void INFOGAME::TakeLevel() {
  if (EnemyManager* queue = RequireService(enemies.Get(), "INFOGAME", "EnemyManager"))
    queue->OnEndLevel(bWin);
}

int INFOGAME::GetStarLevel(MODE mode) const {
  return StarsFor(mode, SlowmotionManager::timer,
                  BattlePhase::HealthRatioForStars(CinematicLastHit::rateHealth));
}

// Gives 1 to 3 stars, the two conditions counting separately. In Normal, 120.6 s with 0.35 health
// is cut to 120, which is not past the limit, so 2 + 1 = 3. In Hard, 151 s with 0.2 health is past
// 150 and below 0.25, so 1.
int INFOGAME::StarsFor(MODE mode, double seconds, float healthRatio) {
  StarRule rule = RuleFor(mode);
  int stars = 2;
  // The clock counts whole seconds: 120.6 s is still 120.
  long long t = static_cast<long long>(seconds);
  if (static_cast<double>(t) > rule.timeLimit) {
    rf::Log::Info("Time sai " + std::to_string(t) + "?" + std::to_string(static_cast<int>(rule.timeLimit)));
    stars = 1;
  }
  // The rule holds percent and healthRatio is a fraction, so 25 becomes 0.25 before they are
  // compared.
  float threshold = rule.healthThreshold / 100;
  if (healthRatio >= threshold) {
    ++stars;
  } else {
    rf::Log::Info("Rate Health sai " + std::to_string(healthRatio) + "?" + std::to_string(threshold));
  }
  return stars;
}

}  // namespace game
