/*
 * Turns slow-motion request texts into the engine's time scale and runs the battle clock.
 * HandleRequest only changes bSlow, timeScale or bFreezeTime; Update passes the scale on to the
 * engine in the next unpaused frame. A timed request also starts a routine that undoes it later,
 * and epoch_ tells that routine whether the manager has been disabled meanwhile. The clock is a
 * separate routine begun in Start.
 */
#include "game/skills/SlowmotionManager.h"

#include <charconv>
#include <cstdio>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/fighter/BadLogic.h"

namespace game {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Digits with at most one '.', at least one digit; no sign, exponent or words like "inf".
std::optional<double> ParseUnsignedDecimal(std::string_view text) {
  text = Trim(text);
  int digits = 0;
  int points = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || points > 1) return std::nullopt;
  double value = 0;
  auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // The number must use up the whole trimmed text, so trailing characters reject it, as does a
  // value out of range.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// "3_0.2" gives duration 3 and scale 0.2. The split is at the first '_', so "1_2_3" fails because
// "2_3" is not a number.
std::optional<SlowmotionManager::TimedRequest> SlowmotionManager::ParseTimed(std::string_view text) {
  size_t separator = text.find('_');
  if (separator == std::string_view::npos) return std::nullopt;
  std::optional<double> duration = ParseUnsignedDecimal(text.substr(0, separator));
  std::optional<double> scale = ParseUnsignedDecimal(text.substr(separator + 1));
  if (!duration || !scale) return std::nullopt;
  return TimedRequest{*duration, static_cast<float>(*scale)};
}

// Fractions are cut off and negative values count as 0: 125.9 gives "02:05". Minutes don't roll
// over into hours, so 6000 gives "100:00".
std::string SlowmotionManager::FormatClock(double seconds) {
  long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
  return text;
}

void SlowmotionManager::Start() {
  bFreezeTime = false;
  // Must be taken before a timed request overwrites timeScale, since this is the value restored
  // afterwards.
  timeScaleOriginal = timeScale;
  SlowMotion = EventDispatcher::Listen(EventID::SlowMotion,
                                       [this](const EventParam& param) { HandleRequest(param.Text()); });
  timer = 0;
  StartRoutine(CountBattleClock());
}

void SlowmotionManager::Update() {
  if (BadLogic::bPause) return;
  ApplyTimeScale();
}

void SlowmotionManager::ApplyTimeScale() const {
  float scale = bSlow ? timeScale : 1.0f;
  rf::Time::SetTimeScale(scale);
  // At scale 0.2 the physics step becomes 0.004, shrinking together with game time.
  rf::Time::SetFixedDeltaTime(kFixedStepPerScale * scale);
}

void SlowmotionManager::HandleRequest(std::string_view text) {
  if (text == "T") {
    bSlow = true;
    return;
  }
  if (text == "F") {
    bSlow = false;
    return;
  }
  if (text == "FreezeTime") {
    rf::Log::Info("FreezeTime");
    bFreezeTime = true;
    return;
  }
  std::optional<TimedRequest> request = ParseTimed(text);
  if (!request) {
    rf::Log::Error("SlowmotionManager: ignored malformed slow-motion request \"" + std::string(text) +
                   "\" (expected \"T\", \"F\", \"FreezeTime\" or \"<seconds>_<scale>\")");
    return;
  }
  if (bSlow) return;  // a timed request never changes a slow motion already on
  timeScale = request->scale;
  bSlow = true;
  // The current epoch goes along so the routine can compare it when it wakes.
  StartRoutine(EndTimedSlowMotion(request->duration, epoch_));
}

rf::Routine SlowmotionManager::EndTimedSlowMotion(double duration, int epoch) {
  // Real time, so the slow motion doesn't stretch its own duration.
  co_await rf::WaitForSecondsRealtime{duration};
  if (epoch != epoch_) co_return;
  bSlow = false;
  timeScale = timeScaleOriginal;
}

rf::Routine SlowmotionManager::CountBattleClock() {
  while (!BadLogic::bReady) co_await rf::NextFrame{};
  for (;;) {
    co_await rf::WaitForSeconds{1};
    // Checked after the wait, so the second in progress when the freeze arrives is not counted.
    // The routine ends here, and clearing the flag later won't restart the clock.
    if (bFreezeTime) co_return;
    timer += 1;
    if (rf::Label* label = textTime.Get()) label->text = FormatClock(timer);
  }
}

void SlowmotionManager::OnDisable() { ++epoch_; }

void SlowmotionManager::OnDestroy() {
  // The next scene must not inherit a slow motion whose end will never come.
  if (bSlow && !BadLogic::bPause) {
    rf::Time::SetTimeScale(1);
    rf::Time::SetFixedDeltaTime(kFixedStepPerScale);
  }
}

}  // namespace game
