#pragma once
// How the game's own enumerations print in test messages and parameter lists: by their names,
// not as raw bytes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/data/Enums.h"

namespace game {

inline void PrintTo(MODE mode, std::ostream* os) { *os << EnumName(mode); }

}  // namespace game

namespace testsupport {

// A name generator for suites whose parameter is one of the game's enumerations.
struct EnumParamName {
  template <class E>
  std::string operator()(const testing::TestParamInfo<E>& info) const {
    return std::string(game::EnumName(info.param));
  }
};

}  // namespace testsupport
