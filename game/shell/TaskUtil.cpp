/*
 * Delayed calls run as coroutines on the owning component: the scheduling methods refuse a null
 * owner or an empty action, then start a routine that waits once and calls the action. The other
 * methods keep no state here and give a coin flip, a once-only key test and grouped number text.
 */
#include "game/shell/TaskUtil.h"

#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "game/data/OnceKey.h"

namespace game {
namespace {

// The action is taken by value so the coroutine frame owns it across the wait; a reference could
// dangle once Schedule returns.
rf::Routine CallAfterReal(std::function<void()> action, float delay) {
  co_await rf::WaitForSecondsRealtime{delay};
  action();
}

rf::Routine CallAfterGame(std::function<void()> action, float delay) {
  co_await rf::WaitForSeconds{delay};
  action();
}

}  // namespace

void TaskUtil::Schedule(rf::Component* owner, std::function<void()> action, float delay) {
  if (!owner || !action) return;
  owner->StartRoutine(CallAfterReal(std::move(action), delay));
}

void TaskUtil::Schedule(rf::Component* owner, std::function<void(const std::any&)> action, float delay,
                        std::any ob) {
  if (!owner || !action) return;
  // Action and argument move into one closure, so the same routine serves both overloads and `ob`
  // lives until the call.
  owner->StartRoutine(CallAfterReal([action = std::move(action), ob = std::move(ob)] { action(ob); }, delay));
}

void TaskUtil::ScheduleWithTimeScale(rf::Component* owner, std::function<void()> action, float delay) {
  if (!owner || !action) return;
  owner->StartRoutine(CallAfterGame(std::move(action), delay));
}

void TaskUtil::ReserveCalls(std::size_t count) {
  rf::ReserveRoutineFrames(count, [] { return CallAfterReal({}, 0); });
}

bool TaskUtil::Qel() { return rf::Random::RangeInt(1, 11) < 6; }

bool TaskUtil::CheckKeyOne(std::string_view key) { return OnceKey::Check(key); }

std::string TaskUtil::Convert(long long value) {
  // Digits of the magnitude, without overflow for the most negative value.
  unsigned long long magnitude =
      value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  std::string grouped;
  grouped.reserve(digits.size() + digits.size() / 3 + 1);
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 1234567 gets one at i = 1
    // (six left) and i = 4 (three left). The i > 0 test keeps 123456 from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return value < 0 ? "-" + grouped : grouped;
}

}  // namespace game
