#pragma once
// Delayed calls owned by a component, the coin flip, the once-only key test and the number
// text with thousands groups.
#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace rf {
class Component;
}

namespace game {

class TaskUtil {
 public:
  // Calls `action` once after `delay` seconds of real time (runs while paused). Never called
  // when `owner` is destroyed or deactivated first.
  static void Schedule(rf::Component* owner, std::function<void()> action, float delay);
  static void Schedule(rf::Component* owner, std::function<void(const std::any&)> action, float delay,
                       std::any ob);
  // The same in game time: stretched by slow motion, stopped while paused.
  static void ScheduleWithTimeScale(rf::Component* owner, std::function<void()> action, float delay);
  // Room for `count` delayed calls waiting at once, made before a fight rather than at the
  // blows that schedule them (see rf::ReserveRoutineFrames).
  static void ReserveCalls(std::size_t count);

  // A fair coin: a whole number drawn from 1 to 10 is below 6.
  static bool Qel();
  // True exactly once per key, ever: stores 1 under the key on the first call.
  static bool CheckKeyOne(std::string_view key);
  // 1234567 -> "1,234,567"; -1500 -> "-1,500"; 0 -> "0".
  static std::string Convert(long long value);
};

}  // namespace game
