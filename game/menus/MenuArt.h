#pragma once
// The drawn pieces the menu screens share: gradient cards, rows of stars, padlocks, and the
// miniature of a map's arena that its card shows.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace rf {
class Image;
class Object;
}  // namespace rf

namespace game {

class StarShape;

namespace menuart {

// Colours of the menu on top of the shared palette.
struct Colors {
  static constexpr rf::Color kCardTop = rf::Color::Rgb(0x2e4a7d);
  static constexpr rf::Color kCardBottom = rf::Color::Rgb(0x16213d);
  static constexpr rf::Color kLocked = rf::Color::Rgb(0x3a3f4c);
  static constexpr rf::Color kLockedBottom = rf::Color::Rgb(0x22252e);
  static constexpr rf::Color kStarEmpty{40, 46, 62, 255};
};

// A rounded card running from `top` to `bottom`, with a thin light edge.
rf::Image* AddCard(rf::Object* parent, const std::string& name, rf::Vec2 position, rf::Vec2 size,
                   rf::Color top, rf::Color bottom, float radius = 22);
// `count` stars in a row centred at `position`, `starSize` each; the first `earned` lit.
std::vector<StarShape*> AddStars(rf::Object* parent, const std::string& name, rf::Vec2 position, int count,
                                 float starSize, float spacing);
void SetStars(const std::vector<StarShape*>& stars, int earned);
// A padlock of height `height` centred at `position`.
rf::Object* AddLock(rf::Object* parent, const std::string& name, rf::Vec2 position, float height);
// The arena of map `map` (1 ... 5) in miniature, filling `size` (its sky, light, scenery and
// floor in the arena's own colours).
rf::Object* AddMapMiniature(rf::Object* parent, const std::string& name, rf::Vec2 position, rf::Vec2 size,
                            int map);

}  // namespace menuart
}  // namespace game
