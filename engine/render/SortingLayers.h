#pragma once
// Named sorting layers, back to front. World drawables sort by their layer's place in this
// list, then by order in layer, then by hierarchy order.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rf {

class SortingLayers {
 public:
  // The default list: "Background", "Default", "p1", "Effects", "UI".
  static const std::vector<std::string>& Names();
  // Replaces the list (back to front). "Default" is added at the front when missing.
  static void SetNames(std::vector<std::string> backToFront);
  // Position of `name` in the list. An unknown name logs one line (once per name) and sorts
  // as "Default".
  static int Order(std::string_view name);
  static bool Exists(std::string_view name);
  // Back to the default list (tests).
  static void Reset();
  // Moves whenever the list is replaced or reset: orders computed from it hold while it stands.
  static uint64_t Version();
};

}  // namespace rf
