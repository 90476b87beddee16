#pragma once
// What every fuzz target shares: a quiet log (lines still go through the sinks, so the code
// that builds them runs) and a walk over a parsed asset that reads every value every way.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/content/AssetReader.h"
#include "engine/core/Log.h"

namespace fuzz {

inline void QuietLog() {
  static bool done = [] {
    rf::Log::SetConsoleEnabled(false);
    return true;
  }();
  (void)done;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Reads `node` and everything under it through each typed accessor (wrong kinds log a line).
inline void Walk(const rf::AssetNode& node, int depth = 0) {
  if (!node.Present() || depth > 80) return;
  (void)node.AsFloat(0);
  (void)node.AsInt(0);
  (void)node.AsString("");
  (void)node.AsBool(false);
  if (node.IsArray()) {
    for (size_t i = 0; i < node.Size(); ++i) Walk(node.At(i), depth + 1);
  } else if (node.IsObject()) {
    for (const std::string& key : node.Keys()) Walk(node.Child(key), depth + 1);
  }
}

}  // namespace fuzz
