/*
 * Builds menu decorations out of plain rectangles, ellipses and star shapes, with sizes given as
 * fractions of the requested size so that a piece scales as a whole. The public functions create
 * child objects under the caller's parent and return a handle to them, and nothing is kept here
 * between calls. Creation order is drawing order: later pieces cover earlier ones, which the
 * padlock and the map miniature use to hide the lower ends of their parts.
 */
#include "game/menus/MenuArt.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/battle/MapArenas.h"
#include "game/battle/panels/StarShape.h"
#include "game/shell/UiKit.h"

namespace game::menuart {
namespace {

rf::Image* Flat(rf::Object* parent, const std::string& name, rf::Vec2 at, rf::Vec2 size, rf::Color color,
                float radius = 0) {
  rf::Image* image = ui::AddImage(parent, name, at, size, color, radius);
  // Decoration must not catch taps, or it would block the card or button it is drawn on.
  image->raycastTarget = false;
  return image;
}

rf::Image* Round(rf::Object* parent, const std::string& name, rf::Vec2 at, float diameter, rf::Color color) {
  rf::Image* image = Flat(parent, name, at, {diameter, diameter}, color);
  image->shape = rf::ImageShape::Ellipse;
  return image;
}

// A pine, a dead tree, a stalactite, a merlon or a tank: the silhouettes of each arena.
void Scenery(rf::Object* art, int map, rf::Vec2 size) {
  float w = size.x, h = size.y;
  // This is the top of the ground strip that AddMapMiniature draws, so the 0.22 here must match
  // the one there. With h = 200 the floor lies at -56.
  float floor = -h * 0.5f + h * 0.22f;
  switch (map) {
    case 1:
      Round(art, "Sun", {-w * 0.18f, floor + h * 0.1f}, h * 0.38f, rf::Color::Rgb(0xffc36b));
      for (int i = 0; i < 7; ++i) {
        float x = -w * 0.5f + w * (0.07f + 0.145f * static_cast<float>(i));
        // The remainder runs 0, 2, 1 and repeats, so the trees stand 0.30, 0.46 and 0.38 of h tall
        // and the row looks uneven without random numbers. Each is centred at 0.45 of its height,
        // which sinks its foot slightly below the floor line.
        float th = h * (0.3f + 0.08f * static_cast<float>((i * 5) % 3));
        Flat(art, "Pine" + std::to_string(i), {x, floor + th * 0.45f}, {w * 0.07f, th},
             rf::Color::Rgb(0x2a1b33), w * 0.03f);
      }
      break;
    case 2:
      Round(art, "Moon", {w * 0.25f, h * 0.22f}, h * 0.2f, rf::Color::Rgb(0xdfe8c8));
      for (int i = 0; i < 4; ++i) {
        float x = -w * 0.38f + w * 0.25f * static_cast<float>(i);
        Flat(art, "Trunk" + std::to_string(i), {x, floor + h * 0.16f}, {w * 0.025f, h * 0.34f},
             rf::Color::Rgb(0x1d2b22));
        // Shifted right by 0.03 w, the branch starts inside the trunk and sticks out on one side
        // only.
        Flat(art, "Branch" + std::to_string(i), {x + w * 0.03f, floor + h * 0.25f}, {w * 0.08f, h * 0.02f},
             rf::Color::Rgb(0x1d2b22));
      }
      Flat(art, "Pool", {0, floor + h * 0.01f}, {w * 0.36f, h * 0.06f}, rf::Color::Rgb(0x7cb342), h * 0.03f);
      break;
    case 3:
      for (int i = 0; i < 6; ++i) {
        float x = -w * 0.42f + w * 0.17f * static_cast<float>(i);
        float len = h * (0.14f + 0.06f * static_cast<float>(i % 3));
        // Centring at half a length below the top edge keeps every stalactite attached to the
        // ceiling, whether it is 0.14, 0.20 or 0.26 of h long.
        Flat(art, "Stalactite" + std::to_string(i), {x, h * 0.5f - len * 0.5f}, {w * 0.05f, len},
             rf::Color::Rgb(0x6d4c41), w * 0.02f);
      }
      // Centred on the floor line, so the ground drawn later covers part of it and the light seems
      // to rise from below.
      Round(art, "Glow", {0, floor}, w * 0.4f, rf::Color::Rgb(0xff7043).WithAlpha(90));
      Round(art, "Fireball", {w * 0.18f, h * 0.02f}, h * 0.14f, rf::Color::Rgb(0xff9100));
      break;
    case 4:
      Flat(art, "Wall", {0, floor + h * 0.18f}, {w, h * 0.36f}, rf::Color::Rgb(0x2f3b52));
      for (int i = 0; i < 8; ++i) {
        float x = -w * 0.5f + w * (0.06f + 0.125f * static_cast<float>(i));
        // The merlons begin 0.01 h below the wall's top edge and share its colour, so no seam
        // shows between them.
        Flat(art, "Merlon" + std::to_string(i), {x, floor + h * 0.39f}, {w * 0.07f, h * 0.08f},
             rf::Color::Rgb(0x2f3b52));
      }
      Round(art, "Torch", {-w * 0.2f, floor + h * 0.24f}, h * 0.07f, rf::Color::Rgb(0xffd180));
      Round(art, "Torch2", {w * 0.2f, floor + h * 0.24f}, h * 0.07f, rf::Color::Rgb(0xffd180));
      break;
    default:
      Flat(art, "Pipe", {0, h * 0.36f}, {w * 0.8f, h * 0.06f}, rf::Color::Rgb(0x546e7a));
      for (int i = 0; i < 3; ++i) {
        float x = -w * 0.3f + w * 0.3f * static_cast<float>(i);
        Flat(art, "Tank" + std::to_string(i), {x, floor + h * 0.16f}, {w * 0.16f, h * 0.32f},
             rf::Color::Rgb(0x1f4a50), w * 0.04f);
        Round(art, "Lamp" + std::to_string(i), {x, floor + h * 0.26f}, h * 0.05f, rf::Color::Rgb(0xeeff41));
      }
      Round(art, "Drop", {w * 0.1f, h * 0.18f}, h * 0.06f, rf::Color::Rgb(0xaeea00));
      break;
  }
}

}  // namespace

rf::Image* AddCard(rf::Object* parent, const std::string& name, rf::Vec2 position, rf::Vec2 size,
                   rf::Color top, rf::Color bottom, float radius) {
  rf::Image* card = ui::AddImage(parent, name, position, size, top, radius);
  card->gradient = true;
  card->gradientBottom = bottom;
  card->borderWidth = 3;
  // The edge is the top colour moved 35% towards white, so it suits whatever colour the caller
  // picks.
  card->borderColor = rf::Color::Lerp(top, rf::Color::Rgb(0xffffff), 0.35f);
  return card;
}

std::vector<StarShape*> AddStars(rf::Object* parent, const std::string& name, rf::Vec2 position, int count,
                                 float starSize, float spacing) {
  std::vector<StarShape*> stars;
  for (int i = 0; i < count; ++i) {
    rf::Object* o = parent->CreateChild(name + std::to_string(i));
    // Halving as a float keeps even counts centred: with spacing 50, two stars sit at -25 and 25,
    // three at -50, 0 and 50.
    float x = position.x + spacing * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
    // The middle of three sits a little higher, like a crown.
    float y = position.y + (count == 3 && i == 1 ? starSize * 0.18f : 0);
    o->SetLocalPosition({x, y});
    auto* star = o->AddComponent<StarShape>();
    star->size = {starSize, starSize};
    star->raycastTarget = false;
    stars.push_back(star);
  }
  return stars;
}

void SetStars(const std::vector<StarShape*>& stars, int earned) {
  for (size_t i = 0; i < stars.size(); ++i) {
    // The signed comparison makes a negative `earned` light nothing; a value above the row's
    // length lights every star.
    bool lit = static_cast<int>(i) < earned;
    stars[i]->fill = lit ? rf::Color::Rgb(0xf2c14e) : Colors::kStarEmpty;
    stars[i]->shine = lit ? rf::Color::Rgb(0xffe89a) : rf::Color{58, 64, 82, 255};
    stars[i]->rim = lit ? rf::Color::Rgb(0x6b3f0c) : rf::Color{18, 20, 28, 255};
  }
}

rf::Object* AddLock(rf::Object* parent, const std::string& name, rf::Vec2 position, float height) {
  rf::Object* lock = parent->CreateChild(name);
  lock->SetLocalPosition(position);
  float w = height * 0.8f;
  // The ring's lower part disappears behind the body created after it. At height 100 the ring
  // spans -15 to 55 and the body -48 to 12, leaving only the arch visible.
  rf::Image* shackle = Flat(lock, "Shackle", {0, height * 0.2f}, {w * 0.72f, height * 0.7f}, rf::Color{});
  shackle->shape = rf::ImageShape::Ellipse;
  // Below height 25 the 12% rule would give less than 3 units, so the ring stops thinning there.
  shackle->borderWidth = std::max(3.0f, height * 0.12f);
  shackle->borderColor = rf::Color::Rgb(0xb8c0cc);
  rf::Image* body =
      Flat(lock, "Body", {0, -height * 0.18f}, {w, height * 0.6f}, rf::Color::Rgb(0xf2c14e), height * 0.1f);
  body->gradient = true;
  body->gradientBottom = rf::Color::Rgb(0xc7902a);
  body->borderWidth = 2;
  body->borderColor = rf::Color::Rgb(0x6b3f0c);
  Round(lock, "Keyhole", {0, -height * 0.15f}, height * 0.16f, rf::Color::Rgb(0x4a2c08));
  return lock;
}

rf::Object* AddMapMiniature(rf::Object* parent, const std::string& name, rf::Vec2 position, rf::Vec2 size,
                            int map) {
  arena::Palette palette = MapArenas::PaletteOf(map);
  rf::Image* sky = Flat(parent, name, position, size, palette.skyTop, 16);
  sky->gradient = true;
  sky->gradientBottom = palette.skyBottom;
  rf::Object* art = sky->Owner();
  // The clamp gives an out-of-range map the scenery of the nearest valid one. Scenery goes in
  // before the ground, which has to cover its feet.
  Scenery(art, std::clamp(map, 1, MapArenas::kMaps), size);
  float groundHeight = size.y * 0.22f;
  rf::Image* ground = Flat(art, "Ground", {0, -size.y * 0.5f + groundHeight * 0.5f}, {size.x, groundHeight},
                           palette.ground, 16);
  ground->gradient = true;
  ground->gradientBottom = rf::Color::Lerp(palette.ground, rf::Color::Rgb(0x000000), 0.4f);
  // Centred on the line where ground and scenery meet, this strip hides the join. It must come
  // last to stay on top.
  Flat(art, "GroundEdge", {0, -size.y * 0.5f + groundHeight}, {size.x, 5}, palette.groundEdge);
  // The sky's object is the parent of all the other pieces, so moving or hiding it takes the whole
  // miniature along.
  return art;
}

}  // namespace game::menuart
