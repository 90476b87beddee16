/*
 * Keeps the player's stamina and lets it grow by one step per interval, with the maximum and the
 * interval set by the membership rank. Awake loads the saved amount, and Start credits the time
 * away and begins the countdown. StartTimer and UpdateStamina call each other: the first measures
 * the interval and grants what is due, the second stores the result and starts the next interval.
 * Update runs the countdown in between. Listeners receive text, under ID 0 the amount and under ID
 * 1 the clock, and `bFreeze` silences most of these calls while nobody listens.
 */
#include "game/economy/StaminaManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/content/TextTable.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Input.h"
#include "game/data/GameData.h"
#include "game/data/ProfileIO.h"
#include "game/data/VipMemberData.h"
#include "game/economy/BattleStamina.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/TimeManager.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/Manager.h"

namespace game {
namespace {

int Rank() { return VipMemberData::RankIndex(GameData::UserVip()); }

std::string ProfileName() {
  const std::string& path = rf::Prefs::Current().Path();
  return path.empty() ? std::string("(in memory)") : path;
}

}  // namespace

// Awake stores the instance, not this function, so Awake must have run by the time AddComponent
// returns.
StaminaManager* StaminaManager::Instance() {
  if (!instance) {
    rf::Object* object = rf::SceneManager::Persistent().CreateObject(kObjectName);
    object->AddComponent<StaminaManager>();
  }
  return instance.Get();
}

// The rank is read on each call, so a new rank applies to the next question without any cached
// value to refresh.
int StaminaManager::MaxStamina() { return VipMemberData::MaxStamina[static_cast<size_t>(Rank())]; }

float StaminaManager::TimeResetStamina() {
  return VipMemberData::TimeResetStamina[static_cast<size_t>(Rank())];
}

void StaminaManager::Awake() {
  bFreeze = true;
  // A second manager leaves before it touches the held battle stamina or the saved amount.
  if (instance && instance.Get() != this) {
    rf::Object::Destroy(Owner());
    return;
  }
  // A battle's charge still held by a run that ended before its battle started goes back.
  if (int back = BattleStamina::GiveBack()) {
    rf::Log::Info("Stamina: " + std::to_string(back) +
                  " stamina held for a battle that never started given back (" + ProfileName() + ")");
  }
  instance.Reset(this);
  rf::SceneManager::DontDestroyOnLoad(Owner());
  // Read after GiveBack, so that stamina it returned to the profile is included.
  currentStamina = GameData::Stamina();
  _timerComplete = true;
}

void StaminaManager::Start() {
  // A duplicate may still reach Start before its destruction takes effect; it must not start a
  // timer of its own.
  if (instance.Get() != this) return;
  // The clock is created at start-up; a run without it (a test) gets one here.
  TimeManager* clock = TimeManager::Create();
  bSameDay = clock ? clock->bSameDay : true;
  if (GameData::StaminaStart()) StoreStartTimeNow();
  configTimerSettings(TimeResetStamina());
}

double StaminaManager::NowSeconds() {
  // Seconds since midnight, so 01:02:03 gives 3723. There is no date in it: a change of day
  // reaches the timer through `bSameDay`.
  rf::DateTime now = rf::DeviceClock::Now();
  return now.hour * 3600.0 + now.minute * 60.0 + now.second;
}

void StaminaManager::StoreStartTimeNow() {
  rf::DateTime now = rf::DeviceClock::Now();
  profile::WriteString(kStartTimeKey, std::to_string(now.hour) + ":" + std::to_string(now.minute) + ":" +
                                          std::to_string(now.second));
}

// Accepts exactly three numbers in the ranges of a clock, without needing leading zeros, as
// StoreStartTimeNow writes none: "9:5:3" gives 32703. Anything else yields no value, and the
// caller decides what to do.
std::optional<double> StaminaManager::ParseTimeOfDay(std::string_view text) {
  std::vector<std::string_view> fields = rf::TextTable::Split(rf::TextTable::Trim(text), ':');
  if (fields.size() != 3) return std::nullopt;
  std::optional<int> hour = rf::TextTable::ParseInt(fields[0]);
  std::optional<int> minute = rf::TextTable::ParseInt(fields[1]);
  std::optional<int> second = rf::TextTable::ParseInt(fields[2]);
  if (!hour || !minute || !second || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59 || *second < 0 ||
      *second > 59) {
    return std::nullopt;
  }
  return *hour * 3600.0 + *minute * 60.0 + *second;
}

void StaminaManager::configTimerSettings(float minutes) {
  std::string stored = profile::ReadString(kStartTimeKey, "");
  std::optional<double> start = ParseTimeOfDay(stored);
  if (!start) {
    rf::Log::Warning("profile " + ProfileName() + ": key \"" + kStartTimeKey + "\" holds \"" + stored +
                     "\", not a time of day; the stamina interval starts again now");
    StoreStartTimeNow();
    // Takes the time from the clock instead of reading the key again, so it works even if the
    // write failed.
    start = NowSeconds();
  }
  StartTimer(minutes, *start);
}

void StaminaManager::StartTimer(float minutes, double startSeconds) {
  _startTime = startSeconds;
  // `_endTime` is the length of the interval in seconds, not a point in time.
  _endTime = minutes * 60.0;
  double elapsed = NowSeconds() - _startTime;
  _remainingTime = _endTime - elapsed;
  // (1 / end) / (1 / remaining) in single precision: 0 when nothing remains.
  float inverseEnd = 1.0f / static_cast<float>(_endTime);
  float inverseRemaining = 1.0f / static_cast<float>(_remainingTime);
  // The share of the interval still to run: 150 s into an interval of 600 s, 450 remain and the
  // value is 0.75. Update counts this share down to 0.
  _value = inverseEnd / inverseRemaining;

  if (!bSameDay) {
    // Set back first, so the day change causes one refill; otherwise the StartTimer call at the
    // end of that refill would begin another.
    bSameDay = true;
    if (refill_) StopRoutine(refill_);
    refill_ = StartRoutine(Refill());
    return;
  }
  if (elapsed > _endTime) {
    _timerComplete = true;
    // Whole intervals in the time away, less one; what is left of an interval is dropped.
    double minutesAway = (elapsed - _endTime) / 60.0;
    // With an interval of 10 minutes and 35 minutes away, 25 minutes are left after the first
    // interval, 25 / 10 is cut to 2, and two steps are granted. A count of 0 still matters, as
    // UpdateStamina restarts the interval.
    UpdateStamina(static_cast<int>(std::trunc(minutesAway / minutes)));
    return;
  }
  _timerComplete = false;
}

rf::Routine StaminaManager::Refill() {
  // The stamina label and its clock register both callbacks.
  while (listener.size() < 2) co_await rf::NextFrame{};
  // Cleared before the update, because StartTimer is reached from there and stops whatever routine
  // `refill_` still names, which would be this one.
  refill_ = {};
  UpdateStamina(MaxStamina() / kStep);
}

void StaminaManager::UpdateStamina(int count) {
  int maximum = MaxStamina();
  // Stamina at or above the maximum, for example after a purchase, takes the other branch and is
  // never cut down to it.
  if (currentStamina < maximum) {
    // Summed in 64 bits, so a large count cannot overflow before the clamp.
    long long grown = static_cast<long long>(currentStamina) + static_cast<long long>(kStep) * count;
    currentStamina = static_cast<int>(std::clamp<long long>(grown, 0, maximum));
    GameData::SetStamina(currentStamina);
    bFullStamina = false;
    if (!bFreeze) Call(0, std::string(Info()));
  } else {
    rf::Log::Info("Full Stamina");
    bFullStamina = true;
    if (!bFreeze) Call(1, GetRemainingTime(TimeResetStamina() * 60.0 * 1000.0));
  }
  // The interval starts now, whether or not the profile took the time: reading it back would
  // find the old start again when the write failed, and grant (and recurse) once more.
  StoreStartTimeNow();
  // Starting from the present makes the elapsed time about 0, which ends the mutual calls between
  // this method and StartTimer.
  StartTimer(TimeResetStamina(), NowSeconds());
}

void StaminaManager::Update() {
  // While full, the countdown stands still; once Play has brought the amount below the maximum, it
  // goes on from the `_value` it had.
  if (bFullStamina) return;
  if (!_timerComplete) {
    // Uses unscaled time, so slowing or pausing the game does not slow the recovery. In an
    // interval of 600 s, a frame of 0.06 s takes off 0.0001.
    _value -= rf::Time::UnscaledDeltaTime() / static_cast<float>(_endTime);
    if (!bFreeze) Call(1, GetRemainingTime(_endTime * 1000.0 * _value));
    if (_value <= 0) {
      _timerComplete = true;
      UpdateStamina(1);
    }
  }
  // Development shortcut: spend one battle's stamina (S also steers: never in a player's run).
  if (LaunchOptions::DeveloperKeyDown("S")) Play(GameData::PriceStamina);
}

bool StaminaManager::Play(int price) {
  if (currentStamina < price) {
    bFullStamina = false;
    rf::Log::Info("Not Enough stamina");
    Manager::Instance()->NotEnoughStamina(std::to_string(currentStamina));
    return false;
  }
  currentStamina -= price;
  GameData::SetStamina(currentStamina);
  Manager::Instance()->ShowToast_TypeReward(TypeReward::Stamina, std::to_string(price), false);
  // Spending does not always leave room: with a maximum of 100, paying 10 out of 120 leaves 110,
  // which still counts as full.
  bFullStamina = currentStamina >= MaxStamina();
  if (!listener.empty()) Call(0, std::string(Info()));
  return true;
}

// Asks without spending; a refusal shows the same notice as Play.
bool StaminaManager::CheckPlay(int price) {
  if (currentStamina >= price) return true;
  Manager::Instance()->NotEnoughStamina(std::to_string(currentStamina));
  return false;
}

void StaminaManager::BuyStamina(int value) {
  long long grown = static_cast<long long>(currentStamina) + value;
  // The upper limit is that of int, not the rank's maximum, so bought or rewarded stamina may
  // exceed it.
  currentStamina = static_cast<int>(std::clamp<long long>(grown, 0, INT32_MAX));
  GameData::SetStamina(currentStamina);
  if (!bFreeze) Call(0, std::string(Info()));
  Manager::Instance()->ShowToast_TypeReward(TypeReward::Stamina, std::to_string(value), true);
  EconomyLinks::updateBeforePlayStamina.Invoke();
}

std::string StaminaManager::Info() const {
  return std::to_string(currentStamina) + "/" + std::to_string(MaxStamina());
}

void StaminaManager::Register(int ID, Listener callback) {
  bFreeze = false;
  // emplace keeps a callback already held for this ID and drops the new one; the serial advances
  // only for a callback that was really added.
  if (listener.emplace(ID, std::move(callback)).second) listenerSerial_[ID] = ++lastSerial_;
}

void StaminaManager::Remove() {
  listener.clear();
  // Without their serials, connections handed out earlier find nothing to remove and do nothing.
  listenerSerial_.clear();
  bFreeze = true;
}

rf::Connection StaminaManager::Listen(int ID, Listener callback) {
  if (listener.count(ID) > 0) return {};
  Register(ID, std::move(callback));
  // The connection may outlive the manager, so it holds a Ref and checks it before use.
  rf::Ref<StaminaManager> manager(this);
  int serial = lastSerial_;
  return rf::Connection([manager, ID, serial] {
    StaminaManager* self = manager.Get();
    if (!self) return;
    auto held = self->listenerSerial_.find(ID);
    // After Remove, the ID may belong to a newer listener. If this connection has serial 1 and the
    // ID now carries 3, the newer callback must stay.
    if (held == self->listenerSerial_.end() || held->second != serial) return;
    self->listenerSerial_.erase(held);
    self->listener.erase(ID);
    if (self->listener.empty()) self->bFreeze = true;
  });
}

void StaminaManager::UpdateMemberShip() {
  // Pretends a new day, so StartTimer takes its refill path and fills up to the maximum of the new
  // rank.
  bSameDay = false;
  StoreStartTimeNow();
  StartTimer(TimeResetStamina(), NowSeconds());
}

std::string StaminaManager::GetRemainingTime(double ms) {
  // Whole seconds, cut towards zero like a time span's components; a countdown that ran a
  // frame past its end shows 00:00.
  long long seconds = ms > 0 ? static_cast<long long>(ms / 1000.0) : 0;
  char text[16];
  // 125900 ms is cut to 125 s and shown as "02:05".
  std::snprintf(text, sizeof text, "%02lld:%02lld", (seconds / 60) % 60, seconds % 60);
  return text;
}

void StaminaManager::Call(int ID, const std::any& value) {
  auto found = listener.find(ID);
  if (found == listener.end() || !found->second) return;
  // Called through a copy, because the callback may remove its own entry from `listener`, which
  // would destroy the function while it runs.
  Listener callback = found->second;
  callback(value);
}

}  // namespace game
