#pragma once
// Enumerations inside definition assets: written as the member name ("W3", "Gold"), or as the
// member's number. Anything else is reported with the file and key and gives the fallback.
#include <cmath>
#include <string_view>

#include "engine/content/AssetReader.h"
#include "game/data/Enums.h"

namespace game {

template <class E>
E ReadEnum(const rf::AssetNode& node, E fallback) {
  if (!node.Present()) return fallback;
  if (node.IsString()) {
    if (auto parsed = EnumParse<E>(node.AsString(""))) return *parsed;
  } else if (node.IsNumber()) {
    float number = node.AsFloat(-1.0f);
    if (number >= 0.0f && number == std::floor(number) && number < 1000.0f) {
      E value = static_cast<E>(static_cast<int>(number));
      if (!EnumName(value).empty()) return value;
    }
  }
  node.ReportInvalid("a member name or number of its enumeration");
  return fallback;
}

template <class E>
E GetEnum(const rf::AssetNode& object, std::string_view key, E fallback) {
  return ReadEnum(object.Child(key), fallback);
}

}  // namespace game
