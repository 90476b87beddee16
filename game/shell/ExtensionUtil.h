/*
 * Offers a transform reset and random picks from a vector or an array; a pick throws when there is
 * nothing to choose from.
 */
#pragma once
// Small helpers over components and collections.
#include <array>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"

namespace rf {
class Component;
}

namespace game {

class ExtensionUtil {
 public:
  // World position (0, 0), scale (1, 1), no rotation.
  static void ResetTransform(rf::Component* component);

  template <class T>
  static const T& PickARandom(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("The list get random need count > 0");
    // The upper bound is exclusive: three elements give an index from 0 to 2. The result refers
    // into the list and lasts only as long as its element.
    return list[static_cast<size_t>(rf::Random::RangeInt(0, static_cast<int>(list.size())))];
  }

  template <class T, size_t N>
  static const T& PickARandom(const std::array<T, N>& array) {
    if (array.empty()) throw std::out_of_range("The array get random need count > 0");
    return array[static_cast<size_t>(rf::Random::RangeInt(0, static_cast<int>(N)))];
  }
};

}  // namespace game
