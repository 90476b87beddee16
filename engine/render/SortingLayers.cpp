/*
 * Keeps one process-wide list of layer names, created on first use, and finds a name's order by
 * linear search.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace rf {
namespace {

std::vector<std::string> DefaultNames() { return {"Background", "Default", "p1", "Effects", "UI"}; }

struct LayerState {
  std::vector<std::string> names = DefaultNames();
  std::set<std::string, std::less<>> reportedUnknown;
};

LayerState& State() {
  static LayerState state;
  return state;
}

// Kept outside LayerState so that Reset, which replaces the whole state, moves the count on
// instead of returning it to 0.
uint64_t gVersion = 0;

}  // namespace

const std::vector<std::string>& SortingLayers::Names() { return State().names; }

void SortingLayers::SetNames(std::vector<std::string> backToFront) {
  if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end()) {
    backToFront.insert(backToFront.begin(), "Default");
  }
  State().names = std::move(backToFront);
  ++gVersion;
}

int SortingLayers::Order(std::string_view name) {
  LayerState& s = State();
  for (size_t i = 0; i < s.names.size(); ++i) {
    if (s.names[i] == name) return static_cast<int>(i);
  }
  if (s.reportedUnknown.insert(std::string(name)).second) {
    Log::Warning("unknown sorting layer \"" + std::string(name) + "\", drawn as \"Default\"");
  }
  // Ends after one more call, because SetNames adds "Default" when it is missing and the default
  // list contains it.
  return Order("Default");
}

bool SortingLayers::Exists(std::string_view name) {
  const auto& names = State().names;
  return std::find(names.begin(), names.end(), name) != names.end();
}

void SortingLayers::Reset() {
  // Also forgets the reported names, so an unknown layer logs again; SetNames keeps them.
  State() = LayerState{};
  ++gVersion;
}

uint64_t SortingLayers::Version() { return gVersion; }

}  // namespace rf
