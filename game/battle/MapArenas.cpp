/*
 * Builds the five battle arenas from code and registers them as templates by path. RegisterAll
 * ties each map number to a builder function. When a template is built, that function lays down
 * the common base, then background scenery, then hazards with the detour zones that cover them.
 * The hazard helpers share one pattern: the kit makes the collider object, Move adds motion where
 * needed, and drawings go on as children so they follow it. Positions are absolute numbers for a
 * root at the origin, so a hazard, its drawing and its zone must be changed together.
 */
#include "game/battle/MapArenas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "game/ai/TriggerObject.h"
#include "game/battle/MapArenasKit.h"
#include "game/battle/ObjectManager.h"
#include "game/battle/TemScript.h"

namespace game {
namespace {

using arena::Poly;
using arena::Shape;
using rf::Color;
using rf::ShapeKind;
using rf::Vec2;

constexpr float kFloor = arena::kFloorTop;
constexpr float kTop = arena::kCeiling;

// The fields are filled in after the component is added, which works because HazardMotion::Start
// reads only the body, position and rotation. Speed means degrees per second for Spin and cycles
// per second for the other kinds.
HazardMotion* Move(rf::Object* o, HazardMotion::Kind kind, float speed, float amplitude, float phase = 0) {
  auto* m = o->AddComponent<HazardMotion>();
  m->kind = kind;
  m->speed = speed;
  m->amplitude = amplitude;
  m->phase = phase;
  return m;
}

// A saw blade: a toothed disc spinning on an axle.
void SawBlade(rf::Object* map, const std::string& name, Vec2 at, float diameter, Color metal) {
  // The collider is a circle of the given diameter and the object is moving, so the spin goes
  // through its body. For a diameter of 2.4 the hit radius is 1.2, while the teeth are drawn out
  // to 1.34.
  rf::Object* saw = arena::Hazard(map, name, ObjectID::Luoicua, at, {diameter, diameter}, true, true);
  Move(saw, HazardMotion::Kind::Spin, 320, 0);
  rf::Object* look = saw->CreateChild("Look");
  for (int i = 0; i < 8; ++i) {
    // Eight teeth, an eighth of a turn (0.785398 radians) apart.
    float a = static_cast<float>(i) * 0.785398f;
    float r = diameter / 2;
    Vec2 dir{std::cos(a), std::sin(a)};
    Vec2 side{-dir.y, dir.x};
    // Each tooth's base sits at 0.8 of the radius, inside the disc drawn over it at 0.85, so only
    // the points show.
    Poly(look, "Tooth" + std::to_string(i), {},
         {dir * (r * 0.8f) + side * 0.2f, dir * (r * 1.12f), dir * (r * 0.8f) - side * 0.2f}, metal,
         "Default", 5);
  }
  Shape(look, "Disc", ShapeKind::Circle, {}, {diameter * 0.85f, diameter * 0.85f}, metal, "Default", 6)
      ->outlineWidth = 0.05f;
  Shape(look, "Hub", ShapeKind::Circle, {}, {diameter * 0.25f, diameter * 0.25f}, Color::Rgb(0x37474f),
        "Default", 7);
}

// A row of stakes standing on the floor.
void Stakes(rf::Object* map, const std::string& name, float x, int count, Color wood) {
  for (int i = 0; i < count; ++i) {
    // Centres the row on x: three stakes get offsets -0.9, 0 and 0.9.
    float dx = (static_cast<float>(i) - (static_cast<float>(count) - 1) / 2) * 0.9f;
    // Varies the height by index without randomness, so the arena is the same in every run: 1.6,
    // 1.95, 2.3, then again from 1.6.
    float h = 1.6f + 0.35f * static_cast<float>((i * 7) % 3);
    // The points are relative to the stake's foot, and the same list feeds both the collider and
    // the drawing, so the two keep the same height.
    std::vector<Vec2> pts{{-0.28f, 0}, {0.28f, 0}, {0, h}};
    rf::Object* s =
        arena::PolygonHazard(map, name + std::to_string(i), ObjectID::Chong, {x + dx, kFloor}, pts);
    Poly(s, "Look", {}, pts, wood, "Default", 5);
    // At 0.7 of the height the stake is 0.084 wide on each side of its middle, so the tip's 0.09
    // just covers it.
    Poly(s, "Tip", {}, {{-0.09f, h * 0.7f}, {0.09f, h * 0.7f}, {0, h}}, Color::Rgb(0xd7ccc8), "Default", 6);
  }
}

// A pool lying on the floor: a thin slab that hurts, bubbles drawn on top.
void Pool(rf::Object* map, const std::string& name, ObjectID kind, float x, float width, Color liquid) {
  // The centre is raised by half the slab's height, so its underside lies exactly on the floor.
  // The pool does not move and gets no body.
  rf::Object* pool = arena::Hazard(map, name, kind, {x, kFloor + 0.2f}, {width, 0.4f}, false);
  Shape(pool, "Liquid", ShapeKind::RoundedBox, {}, {width, 0.5f}, liquid, "Default", 5)->cornerRadius = 0.25f;
  Shape(pool, "Shine", ShapeKind::Box, {0, 0.14f}, {width * 0.8f, 0.08f},
        Color::Lerp(liquid, Color::Rgb(0xffffff), 0.5f), "Default", 6);
  for (int i = 0; i < 4; ++i) {
    // Spreads the bubbles by shares of the width, from 0.15 to 0.84, so they stay inside a pool of
    // any width. A width of 7 puts them from -2.45 to 2.38.
    float bx = -width / 2 + width * (0.15f + 0.23f * static_cast<float>(i));
    float d = 0.22f + 0.08f * static_cast<float>(i % 2);
    Shape(pool, "Bubble" + std::to_string(i), ShapeKind::Circle,
          {bx, 0.3f + 0.1f * static_cast<float>(i % 3)}, {d, d},
          Color::Lerp(liquid, Color::Rgb(0xffffff), 0.3f), "Default", 6);
  }
}

// A flame on a vent: the flame's look breathes.
void Fire(rf::Object* map, const std::string& name, float x, float phase) {
  rf::Object* fire = arena::Hazard(map, name, ObjectID::Lua, {x, kFloor + 0.8f}, {1.2f, 1.6f}, false);
  // With amplitude 0.12 the look's height scale runs between 0.88 and 1.12; the phase lets
  // neighbouring flames pulse out of step.
  Move(fire, HazardMotion::Kind::Flicker, 2.2f, 0.12f, phase);
  // This must stay the first child, because Flicker scales child 0. The collider sits on the
  // parent, so the hurting area does not breathe with the drawing.
  rf::Object* look = fire->CreateChild("Look");
  Poly(look, "Outer", {}, {{-0.7f, -0.8f}, {0.7f, -0.8f}, {0.35f, 0.4f}, {0, 1.1f}, {-0.35f, 0.4f}},
       Color::Rgb(0xff6d00), "Default", 5);
  Poly(look, "Inner", {}, {{-0.4f, -0.8f}, {0.4f, -0.8f}, {0.15f, 0.1f}, {0, 0.5f}, {-0.15f, 0.1f}},
       Color::Rgb(0xffd54f), "Default", 6);
  // The vent hangs on the hazard itself and so keeps still. The look scales about its centre,
  // moving the flame's foot between -0.70 and -0.90, and the vent covers -0.60 to -0.90 on top of
  // it.
  Shape(fire, "Vent", ShapeKind::Box, {0, -0.75f}, {1.6f, 0.3f}, Color::Rgb(0x3e2723), "Default", 7);
}

// A spiked ball on a chain, swinging from the ceiling.
void Mace(rf::Object* map, const std::string& name, float x, float length, float phase) {
  // The object's origin is the chain's fixing point on the ceiling, not the ball, so turning the
  // object swings everything drawn below it.
  rf::Object* mace = arena::Hazard(map, name, ObjectID::Chuygai, {x, kTop}, {1.6f, 1.6f}, true, true);
  // Moves the hit circle down to the ball; without this the hazard would sit at the pivot. With a
  // length of 6.5 the ball rests at y 6.5 and swings about 4 to each side at 38 degrees.
  mace->GetComponent<rf::Collider>()->SetOffset({0, -length});
  Move(mace, HazardMotion::Kind::Swing, 0.35f, 38, phase);
  Shape(mace, "Chain", ShapeKind::Box, {0, -length / 2}, {0.14f, length}, Color::Rgb(0x9e9e9e), "Default", 4);
  for (int i = 0; i < 6; ++i) {
    float a = static_cast<float>(i) * 1.0472f;
    Vec2 d{std::cos(a), std::sin(a)};
    Vec2 s{-d.y, d.x};
    // Six spikes, 60 degrees apart, start inside the ball's drawn radius of 0.7 and reach 1.05,
    // past the hit radius of 0.8.
    Poly(mace, "Spike" + std::to_string(i), {0, -length},
         {d * 0.6f + s * 0.18f, d * 1.05f, d * 0.6f - s * 0.18f}, Color::Rgb(0xcfd8dc), "Default", 5);
  }
  Shape(mace, "Ball", ShapeKind::Circle, {0, -length}, {1.4f, 1.4f}, Color::Rgb(0x455a64), "Default", 6)
      ->outlineWidth = 0.05f;
}

// Stone teeth hanging from the ceiling.
void Stalactites(rf::Object* map, const std::string& name, float x, int count, Color stone) {
  for (int i = 0; i < count; ++i) {
    float dx = (static_cast<float>(i) - (static_cast<float>(count) - 1) / 2) * 1.3f;
    // Lengths vary by index in a fixed pattern: 2.0, 3.2, 2.6, then again from 2.0.
    float h = 2.0f + 0.6f * static_cast<float>((i * 5) % 3);
    // The root lies at y 0 on the ceiling line and the tip points down, hence the negative height.
    std::vector<Vec2> pts{{-0.5f, 0}, {0, -h}, {0.5f, 0}};
    rf::Object* s =
        arena::PolygonHazard(map, name + std::to_string(i), ObjectID::Thachnhu, {x + dx, kTop}, pts);
    Poly(s, "Look", {}, pts, stone, "Default", 5);
  }
}

// Spear tips jutting out of a wall (side -1 left, +1 right).
void SpearTips(rf::Object* map, const std::string& name, int side, float y0, int count) {
  float wx = side * arena::kHalfWidth;
  for (int i = 0; i < count; ++i) {
    float y = y0 + 1.4f * static_cast<float>(i);
    // The sign of side turns the tip into the room: on the left wall (-1) it points to +1.3,
    // ending at x -15.7, and on the right wall to -1.3.
    std::vector<Vec2> pts{{0, -0.3f}, {-side * 1.3f, 0}, {0, 0.3f}};
    rf::Object* tip = arena::PolygonHazard(map, name + std::to_string(i), ObjectID::Ngonthuong, {wx, y}, pts);
    Poly(tip, "Look", {}, pts, Color::Rgb(0xb0bec5), "Default", 5);
  }
}

// A glowing drop that rises and falls.
void Orb(rf::Object* map, const std::string& name, ObjectID kind, Vec2 at, float diameter, Color glow,
         float amplitude, bool horizontal, float phase) {
  rf::Object* orb = arena::Hazard(map, name, kind, at, {diameter, diameter}, true, true);
  // The start position is the middle of the path, so the orb travels the amplitude to both sides
  // of it, one full cycle in four seconds.
  Move(orb, horizontal ? HazardMotion::Kind::Shuttle : HazardMotion::Kind::Bob, 0.25f, amplitude, phase);
  // The halo is only drawn: the collider has the core's diameter, so touching the glow alone does
  // not hurt.
  Shape(orb, "Halo", ShapeKind::Circle, {}, {diameter * 1.8f, diameter * 1.8f}, glow.WithAlpha(70), "Default",
        4);
  Shape(orb, "Core", ShapeKind::Circle, {}, {diameter, diameter}, glow, "Default", 5);
  Shape(orb, "Spark", ShapeKind::Circle, {-diameter * 0.18f, diameter * 0.2f},
        {diameter * 0.3f, diameter * 0.3f}, Color{255, 255, 255, 170}, "Default", 6);
}

// Entry 0 belongs to map 1. The colours are positional, in the order of Palette's fields: sky top,
// sky bottom, ground, ground edge, frame.
const arena::Palette kPalettes[MapArenas::kMaps] = {
    {Color::Rgb(0x2b1e4f), Color::Rgb(0xf08a4b), Color::Rgb(0x3b2a1e), Color::Rgb(0x6b8e23),
     Color::Rgb(0x2e2a3a)},
    {Color::Rgb(0x0f2a24), Color::Rgb(0x6e8f5a), Color::Rgb(0x2b3324), Color::Rgb(0x556b2f),
     Color::Rgb(0x26332b)},
    {Color::Rgb(0x1a0a0a), Color::Rgb(0x8a2b12), Color::Rgb(0x2a1712), Color::Rgb(0xff7043),
     Color::Rgb(0x3b1f1a)},
    {Color::Rgb(0x1c2a44), Color::Rgb(0x8fa3bf), Color::Rgb(0x3c4150), Color::Rgb(0x9aa5b1),
     Color::Rgb(0x4a5063)},
    {Color::Rgb(0x0b2b33), Color::Rgb(0x4d8f8a), Color::Rgb(0x263238), Color::Rgb(0xc6ff00),
     Color::Rgb(0x37474f)}};

// The common start of a map: its hazard table, sky and frame.
void Base(rf::Object& map, const arena::Palette& p) {
  // Each map builder calls Base first, so the hazard table is on the root before any hazard is
  // created.
  map.AddComponent<ObjectManager>();
  arena::Sky(&map, p.skyTop, p.skyBottom);
  arena::Frame(&map, p);
}

void Pine(rf::Object* map, const std::string& name, float x, float h, Color c) {
  Shape(map, name + "Trunk", ShapeKind::Box, {x, kFloor + h * 0.12f}, {0.5f, h * 0.25f}, c, "Background", 3);
  for (int k = 0; k < 3; ++k) {
    // Three crowns start at 0.18, 0.42 and 0.66 of the height, each 0.42 tall, so each one
    // overlaps the next and the last tip ends at 1.08 of h.
    float base = kFloor + h * (0.18f + 0.24f * static_cast<float>(k));
    float half = h * (0.32f - 0.07f * static_cast<float>(k));
    Poly(map, name + "Crown" + std::to_string(k), {x, base}, {{-half, 0}, {half, 0}, {0, h * 0.42f}}, c,
         "Background", 3);
  }
}

// Dusk forest: a glowing horizon, layers of pines, stakes in the clearing and a saw in the canopy.
void Map1(rf::Object& map) {
  Base(map, MapArenas::PaletteOf(1));
  Shape(&map, "Sun", ShapeKind::Circle, {-6, 1}, {7, 7}, Color::Rgb(0xffc36b), "Background", 1);
  for (int i = 0; i < 12; ++i) {
    // The trees run from -33 to 33, well past the walls at 17 on either side, so the scenery goes
    // on behind the frame.
    float x = -33 + 6 * static_cast<float>(i);
    Pine(&map, "FarPine" + std::to_string(i), x, 9 + static_cast<float>((i * 5) % 4), Color::Rgb(0x5b3a5e));
  }
  for (int i = 0; i < 8; ++i) {
    float x = -30 + 8.5f * static_cast<float>(i);
    Pine(&map, "NearPine" + std::to_string(i), x, 12 + static_cast<float>((i * 3) % 3), Color::Rgb(0x2a1b33));
  }
  // The first map is gentle: its hazards keep to the right wall, away from where a fight opens.
  Stakes(&map, "Stake", 15, 3, Color::Rgb(0x8d6e63));
  // Covers x 13 to 17 and y -6 to -3, which holds the whole row with the tallest stake at 2.3 and
  // closes the gap to the right wall.
  arena::Zone(&map, "StakeZone", {15, kFloor + 1.5f}, {4, 3});
  // The saw hangs on a rod from the canopy, at the height fighters fly.
  Shape(&map, "SawRod", ShapeKind::Box, {14, (kTop + 7) / 2}, {0.25f, kTop - 7}, Color::Rgb(0x4e4a5a),
        "Default", 3);
  // The rod ends at the saw's centre and has a lower drawing order, so the disc and hub hide its
  // end.
  SawBlade(&map, "Saw", {14, 7}, 2.4f, Color::Rgb(0xb0bec5));
  arena::Zone(&map, "SawZone", {14, 7}, {4, 3.2f});
}

// Poison marsh: green murk, dead trees, a poison pool and a drifting wisp.
void Map2(rf::Object& map) {
  Base(map, MapArenas::PaletteOf(2));
  Shape(&map, "Moon", ShapeKind::Circle, {8, 8}, {3.4f, 3.4f}, Color::Rgb(0xdfe8c8), "Background", 1);
  for (int i = 0; i < 9; ++i) {
    float x = -28 + 7 * static_cast<float>(i);
    float h = 7 + static_cast<float>((i * 7) % 4);
    Color bark = Color::Rgb(0x1d2b22);
    Shape(&map, "Tree" + std::to_string(i), ShapeKind::Box, {x, kFloor + h / 2}, {0.6f, h}, bark,
          "Background", 3);
    // The branch begins 0.1 left of the trunk's middle, so it joins the trunk with no gap and
    // sticks out to the right.
    Shape(&map, "Branch" + std::to_string(i), ShapeKind::Box, {x + 0.9f, kFloor + h * 0.7f}, {2, 0.3f}, bark,
          "Background", 3);
  }
  for (int i = 0; i < 6; ++i) {
    Shape(&map, "Mist" + std::to_string(i), ShapeKind::Capsule,
          {-25 + 10 * static_cast<float>(i), kFloor + 1.2f}, {1.6f, 12}, Color{200, 230, 190, 40},
          "Background", 4)
        ->direction = rf::CapsuleDirection::Horizontal;
  }
  Pool(&map, "PoisonPool", ObjectID::Vungdoc, 0, 7, Color::Rgb(0x7cb342));
  arena::Zone(&map, "PoolZone", {0, kFloor + 1}, {8, 2});
  Orb(&map, "Wisp", ObjectID::Honma, {-2, 7}, 1.1f, Color::Rgb(0xb2ff59), 2.5f, true, 0);
  // The wisp drifts from x -4.5 to 0.5 with a radius of 0.55; the zone, x -5.5 to 1.5, spans that
  // whole path because it does not follow the wisp.
  arena::Zone(&map, "WispZone", {-2, 7}, {7, 3});
}

// Lava cavern: red rock, stalactites overhead, fire vents and a fireball riding the heat.
void Map3(rf::Object& map) {
  Base(map, MapArenas::PaletteOf(3));
  for (int i = 0; i < 10; ++i) {
    float x = -30 + 6.5f * static_cast<float>(i);
    float h = 6 + static_cast<float>((i * 3) % 5);
    Poly(&map, "Rock" + std::to_string(i), {x, kFloor}, {{-3.2f, 0}, {3.2f, 0}, {0.6f, h}, {-0.8f, h * 0.9f}},
         Color::Rgb(0x4a1f18), "Background", 2);
  }
  Shape(&map, "Glow", ShapeKind::Capsule, {0, kFloor}, {4, 60}, Color{255, 120, 40, 60}, "Background", 3)
      ->direction = rf::CapsuleDirection::Horizontal;
  Stalactites(&map, "Stalactite", -3, 4, Color::Rgb(0x6d4c41));
  arena::Zone(&map, "StalactiteZone", {-3, kTop - 1.5f}, {6, 3});
  Fire(&map, "FireA", -1.5f, 0);
  // The phase of 1.7 radians keeps the two flames from pulsing together. One zone, x -3 to 3,
  // covers both, so enemies get a single obstacle to go round.
  Fire(&map, "FireB", 1.5f, 1.7f);
  arena::Zone(&map, "FireZone", {0, kFloor + 1.5f}, {6, 3});
  // Bobs between y 0 and 6, and the phase of 0.8 starts it near 5.2 instead of at the middle.
  Orb(&map, "Fireball", ObjectID::Tinhcaulua, {5, 3}, 1.0f, Color::Rgb(0xff9100), 3, false, 0.8f);
  arena::Zone(&map, "FireballZone", {5, 3}, {3, 8});
}

// Stone fortress: cold blue walls, battlements, a swinging mace, spear-lined walls and an arrow.
void Map4(rf::Object& map) {
  Base(map, MapArenas::PaletteOf(4));
  for (int i = 0; i < 8; ++i) {
    float x = -28 + 8 * static_cast<float>(i);
    float h = 8 + static_cast<float>((i * 5) % 3) * 2;
    Color stone = Color::Rgb(0x2f3b52);
    Shape(&map, "Tower" + std::to_string(i), ShapeKind::Box, {x, kFloor + h / 2}, {3.2f, h}, stone,
          "Background", 2);
    // The three merlons stand on the tower's top edge, and the outer ones end 1.4 from its middle,
    // within the half width of 1.6.
    for (int k = 0; k < 3; ++k) {
      Shape(&map, "Merlon" + std::to_string(i) + "_" + std::to_string(k), ShapeKind::Box,
            {x - 1.1f + 1.1f * static_cast<float>(k), kFloor + h + 0.35f}, {0.6f, 0.7f}, stone, "Background",
            2);
    }
    Shape(&map, "Window" + std::to_string(i), ShapeKind::RoundedBox, {x, kFloor + h * 0.65f}, {0.6f, 1.1f},
          Color::Rgb(0xffd180), "Background", 3);
  }
  Mace(&map, "Mace", 0, 6.5f, 0);
  // Spans x -4 to 4, which matches how far the ball's centre swings on a chain of 6.5 at 38
  // degrees.
  arena::Zone(&map, "MaceZone", {0, kTop - 5}, {8, 5});
  SpearTips(&map, "SpearL", -1, 2, 3);
  SpearTips(&map, "SpearR", 1, 2, 3);
  rf::Object* arrow = arena::Hazard(&map, "Arrow", ObjectID::Muiten, {0, 4}, {2.2f, 0.25f}, false, true);
  // Flies 9 to either side of x 0, so even with its drawn head the arrow turns back well before
  // the walls. One round trip takes about 6.7 seconds.
  Move(arrow, HazardMotion::Kind::Shuttle, 0.15f, 9, 0);
  Shape(arrow, "Shaft", ShapeKind::Box, {}, {2.2f, 0.12f}, Color::Rgb(0x8d6e63), "Default", 5);
  Poly(arrow, "Head", {1.1f, 0}, {{0, -0.25f}, {0.45f, 0}, {0, 0.25f}}, Color::Rgb(0xcfd8dc), "Default", 6);
  Poly(arrow, "Fletch", {-1.1f, 0}, {{0, 0}, {-0.4f, 0.25f}, {-0.4f, -0.25f}}, Color::Rgb(0xef5350),
       "Default", 6);
}

// Acid works: teal haze, pipes and tanks, an acid vat on the floor and drops falling from a pipe.
void Map5(rf::Object& map) {
  Base(map, MapArenas::PaletteOf(5));
  for (int i = 0; i < 7; ++i) {
    float x = -27 + 9 * static_cast<float>(i);
    Color metal = Color::Rgb(0x1f4a50);
    Shape(&map, "Tank" + std::to_string(i), ShapeKind::RoundedBox, {x, kFloor + 3}, {4, 6}, metal,
          "Background", 2)
        ->cornerRadius = 1.2f;
    Shape(&map, "Stack" + std::to_string(i), ShapeKind::Box, {x + 1.2f, kFloor + 8}, {0.8f, 6}, metal,
          "Background", 2);
    Shape(&map, "Light" + std::to_string(i), ShapeKind::Circle, {x - 0.8f, kFloor + 4.5f}, {0.5f, 0.5f},
          Color::Rgb(0xeeff41), "Background", 3);
  }
  Shape(&map, "Pipe", ShapeKind::Box, {3, kTop - 0.6f}, {14, 0.8f}, Color::Rgb(0x546e7a), "Default", 3);
  Shape(&map, "Nozzle", ShapeKind::Box, {3, kTop - 1.2f}, {0.9f, 0.6f}, Color::Rgb(0x455a64), "Default", 4);
  Pool(&map, "AcidPool", ObjectID::VungAxit, -1, 6, Color::Rgb(0xc6ff00));
  arena::Zone(&map, "AcidZone", {-1, kFloor + 1}, {7, 2});
  // The drop's highest centre is y 11, so its top at 11.35 stays just under the nozzle's lower
  // edge at 11.5. It bobs, going back up the way it came down.
  Orb(&map, "AcidDrop", ObjectID::Axitroi, {3, 5.5f}, 0.7f, Color::Rgb(0xaeea00), 5.5f, false, 0);
  arena::Zone(&map, "DropZone", {3, 7}, {3, 9});
}

using Builder = void (*)(rf::Object&);
// Indexed by map number minus one. Raising kMaps needs a new entry here and in kPalettes, since a
// left-out entry would compile as a null pointer and be called when that template is built.
constexpr Builder kBuilders[MapArenas::kMaps] = {Map1, Map2, Map3, Map4, Map5};

}  // namespace

// Out-of-range numbers give the nearest map's colours: 0 reads entry 0 and 9 reads entry 4.
arena::Palette MapArenas::PaletteOf(int map) { return kPalettes[std::clamp(map, 1, kMaps) - 1]; }

// The number is not clamped here, unlike in PaletteOf, so a path for map 7 names a template that
// RegisterAll does not register.
std::string MapArenas::TemplatePath(int map) { return "MapBackground/Map" + std::to_string(map); }

void MapArenas::RegisterAll() {
  for (int n = 1; n <= kMaps; ++n) {
    Builder build = kBuilders[n - 1];
    // The lambda holds its own copy of the function pointer, so it stays valid after the loop
    // ends; nothing is built until the template is used.
    rf::Templates::Register(TemplatePath(n), [build](rf::Object& root) { build(root); });
  }
  TriggerObject::RegisterTemplate();
  TemScript::RegisterTemplates();
}

void RegisterArenaTemplates() { MapArenas::RegisterAll(); }

}  // namespace game
