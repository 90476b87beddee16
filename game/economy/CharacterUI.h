#pragma once
// The presentation of a hero, asset "CharacterUI/CUI" + (index + 1): the display name, the
// names of its card picture, avatar and animated figure, and the colours the figure is drawn
// with.
#include <string>

#include "engine/core/Math.h"

namespace game {

struct CharacterUI {
  std::string Spr;
  std::string SprAvatar;
  std::string Name;
  std::string skeletonDataAsset;
  rf::Color colorMain{200, 200, 210, 255};
  rf::Color colorSecond{90, 90, 110, 255};

  static constexpr int kHeroes = 17;

  // The presentation of hero `index` (0 ... 16). Missing or broken: logged, defaults with the
  // hero id as its name.
  static CharacterUI Load(int index);
  static std::string Path(int index) { return "CharacterUI/CUI" + std::to_string(index + 1); }
};

}  // namespace game
