/*
 * Turns the JSON description of a fighter into a FighterSpec, and a spec into either a working
 * ragdoll or a plain drawn figure. RegisterAll binds template paths to callbacks that look up the
 * spec and call Build when a template is instantiated, so a fighter's own file is read on first
 * use. Build and BuildArt share PlaceParts for the hinge points and DrawPart for the sprites,
 * which keeps the menu figure in step with the fighter. Specs, shared bases and hero names stay in
 * static caches until ClearCache. The order of parts in the base file matters: a parent must come
 * before whatever hinges on it.
 */
#include "game/fighter/FighterTemplates.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/AssetReader.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Templates.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ShapeRenderer.h"
#include "game/fighter/ArmControl.h"
#include "game/fighter/AutoGravity.h"
#include "game/fighter/BodyHit.h"
#include "game/fighter/CharacterConfig.h"
#include "game/fighter/CheckGround.h"
#include "game/fighter/CriticalManager.h"
#include "game/fighter/FighterLayers.h"
#include "game/fighter/Head.h"
#include "game/fighter/HealthScript.h"
#include "game/fighter/Movement.h"
#include "game/fighter/PartBody.h"
#include "game/fighter/PlayerControl.h"
#include "game/fighter/PlayerShield.h"
#include "game/fighter/RagdollControl.h"
#include "game/fighter/RgContainer.h"
#include "game/fighter/SpriteContainer.h"
#include "game/fighter/StatusDz.h"

namespace game {
namespace {

using rf::AssetNode;
using rf::Vec2;

// Keyed by the full template path, so a zombie and its plain twin are two entries although they
// come from one file. The transparent comparator lets Spec search with a string_view without
// building a string.
std::map<std::string, std::unique_ptr<FighterSpec>, std::less<>>& SpecCache() {
  static std::map<std::string, std::unique_ptr<FighterSpec>, std::less<>> cache;
  return cache;
}

// The bases the specs build on: every fighter names the same ragdoll, ten times the size of
// its own file, so it is parsed once (with the specs, until ClearCache).
std::map<std::string, rf::Asset, std::less<>>& BaseCache() {
  static std::map<std::string, rf::Asset, std::less<>> cache;
  return cache;
}

// "C5" -> "Bruiser", from the lines "C5_Bruiser" of "CharacterConfig/CharResources"; the first
// line of an id counts. Empty when the table is missing (Resources has logged it).
std::map<std::string, std::string> ReadHeroNames() {
  std::map<std::string, std::string> names;
  std::optional<std::string> text = rf::Resources::LoadText("CharacterConfig/CharResources");
  if (!text) return names;
  // Strips the carriage return as well as blanks, so a table with Windows line ends still gives
  // clean names: "C5_Bruiser\r" becomes "C5" and "Bruiser". A blank string comes back empty.
  auto trim = [](std::string s) {
    size_t a = s.find_first_not_of(" \t\r");
    size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
  };
  size_t start = 0;
  // The bound is <= because start equals the size after a final newline; find and substr both
  // accept that position and yield one empty last line, which has no underscore and is skipped.
  while (start <= text->size()) {
    size_t end = text->find('\n', start);
    std::string line = text->substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Cuts at the first underscore, so a name may hold more of them: "C5_Big_Joe" gives "C5" and
    // "Big_Joe". A line without one is ignored. emplace keeps an existing key, which is what makes
    // the first line of an id win.
    size_t cut = line.find('_');
    if (cut != std::string::npos) names.emplace(trim(line.substr(0, cut)), trim(line.substr(cut + 1)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return names;
}

// The optional tells "not read yet" from "read but empty": a missing table leaves an empty map
// here and is not looked for again until ClearCache.
std::optional<std::map<std::string, std::string>>& HeroNames() {
  static std::optional<std::map<std::string, std::string>> names;
  return names;
}

// Loads the base on the first request. The reference survives later insertions, since std::map
// does not move its nodes, but not ClearCache.
const rf::Asset& BaseAsset(const std::string& path) {
  auto& cache = BaseCache();
  auto it = cache.find(path);
  if (it == cache.end()) it = cache.emplace(path, rf::Asset::Load(path)).first;
  return it->second;
}

// "#rrggbb" or "#rrggbbaa".
rf::Color ReadColour(const AssetNode& node, rf::Color fallback) {
  // An absent colour is normal and keeps the fallback quietly; a malformed one is reported below.
  if (!node.Present()) return fallback;
  std::string text = node.AsString("");
  bool ok = (text.size() == 7 || text.size() == 9) && text[0] == '#';
  unsigned long value = 0;
  if (ok) {
    char* end = nullptr;
    // strtoul stops at the first character it cannot use, so the text counts as a colour when the
    // end pointer has reached the terminator: "#12g456" stops at the g and is rejected.
    value = std::strtoul(text.c_str() + 1, &end, 16);
    ok = end && *end == '\0';
  }
  if (!ok) {
    node.ReportInvalid("a colour like \"#rrggbb\"");
    return fallback;
  }
  // Nine characters means eight digits with alpha in the lowest byte: "#11223380" gives red 0x11,
  // green 0x22, blue 0x33 and alpha 0x80.
  if (text.size() == 9) {
    return {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
            static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
  }
  return rf::Color::Rgb(static_cast<uint32_t>(value));
}

// Reads an enum by name. The parsers signal an unknown name with the enum's zero value, so that
// value is reported as a mistake unless the text says "None" outright. The fallback serves an
// absent node.
template <class E, class Parse>
E ReadName(const AssetNode& node, E fallback, Parse parse, std::string_view expected) {
  if (!node.Present()) return fallback;
  std::string text = node.AsString("");
  E value = parse(text);
  if (value == E{} && text != "None") node.ReportInvalid(expected);
  return value;
}

CharacterID ParseHero(std::string_view name) {
  return EnumParse<CharacterID>(name).value_or(CharacterID::None);
}

// Anything but the two sides, the empty default included, means the part gets no ground sensor.
DIRECTION ParseSide(std::string_view name) {
  if (name == "Left") return DIRECTION::Left;
  if (name == "Right") return DIRECTION::Right;
  return DIRECTION::None;
}

// Each field's present value is its own default, so a key left out changes nothing and a file need
// list just what differs.
void ReadLook(const AssetNode& node, FighterLook& look) {
  look.height = node.GetFloat("height", look.height);
  look.width = node.GetFloat("width", look.width);
  look.head = node.GetFloat("head", look.head);
  look.skin = ReadColour(node.Child("skin"), look.skin);
  look.primary = ReadColour(node.Child("primary"), look.primary);
  look.secondary = ReadColour(node.Child("secondary"), look.secondary);
  look.accent = ReadColour(node.Child("accent"), look.accent);
  look.hair = ReadColour(node.Child("hair"), look.hair);
  look.headgear = node.GetString("headgear", look.headgear);
  // Proportions far outside a person's make the ragdoll fall apart: keep them sane.
  look.height = std::clamp(look.height, 0.5f, 2.0f);
  look.width = std::clamp(look.width, 0.5f, 2.0f);
  look.head = std::clamp(look.head, 0.5f, 2.0f);
}

// Overwrites the root body's numbers and appends the parts in file order. PlaceParts and Build
// look a parent up among the parts already handled, so that order must run from the torso
// outwards.
void ReadBase(const AssetNode& base, FighterSpec& spec) {
  spec.rootMass = base.GetFloat("rootMass", spec.rootMass);
  spec.rootInertia = base.GetFloat("rootInertia", spec.rootInertia);
  spec.rootLinearDrag = base.GetFloat("rootLinearDrag", spec.rootLinearDrag);
  spec.rootAngularDrag = base.GetFloat("rootAngularDrag", spec.rootAngularDrag);
  spec.onlyGroundRadius = base.GetFloat("onlyGroundRadius", spec.onlyGroundRadius);
  AssetNode parts = base.Child("parts");
  for (size_t i = 0; i < parts.Size(); ++i) {
    AssetNode p = parts.At(i);
    PartSpec part;
    part.name = p.GetString("name", "");
    part.id = ReadName(p.Child("id"), BodyID::None, ParseBodyID, "a body part name (Head ... FootL)");
    part.type = ReadName(p.Child("type"), BodyType::None, ParseBodyType, "Attack, Defence or Semi");
    part.group = p.GetString("group", "");
    part.joint = ReadName(p.Child("joint"), BodyID::None, ParseBodyID, "a body part name or None");
    part.at = p.GetFloat("at", part.at);
    part.side = p.GetFloat("side", part.side);
    part.angle = p.GetFloat("angle", part.angle);
    // The floor on length and width keeps a zero or negative number in the file from producing a
    // degenerate capsule.
    part.length = std::max(0.05f, p.GetFloat("length", part.length));
    part.width = std::max(0.05f, p.GetFloat("width", part.width));
    part.colour = p.GetString("colour", part.colour);
    part.fist = p.GetBool("fist", false);
    part.ground = ParseSide(p.GetString("ground", ""));
    part.handTrigger = p.GetBool("handTrigger", false);
    // Build searches for the torso by the object name "BodyT", so names are more than labels; a
    // part without one takes the name of its id.
    if (part.name.empty()) part.name = std::string(BodyIDName(part.id));
    spec.parts.push_back(std::move(part));
  }
}

std::unique_ptr<FighterSpec> ReadSpec(std::string_view path) {
  auto spec = std::make_unique<FighterSpec>();
  spec->path = std::string(path);
  std::string source(path);
  bool zombie = false;
  std::string zombieSuffix = FighterTemplates::kZombieSuffix;
  // A zombie has no file of its own: "EnemiesPrefabs/C5_Enemy_Zombie" loads
  // "EnemiesPrefabs/C5_Enemy" and sets the flag. The strict comparison keeps a path that is
  // nothing but the suffix from shrinking to an empty one.
  if (source.size() > zombieSuffix.size() && source.ends_with(zombieSuffix)) {
    zombie = true;
    source.resize(source.size() - zombieSuffix.size());
  }
  spec->zombie = zombie;
  rf::Asset asset = rf::Asset::Load(source);
  AssetNode root = asset.Root();
  spec->characterID =
      ReadName(root.Child("characterID"), CharacterID::None, ParseHero, "a hero id (C1 ... C17)");
  // The folder decides the default side, and a "classChar" key in the file can override it.
  spec->classChar = source.starts_with("EnemiesPrefabs/") ? ClassChar::Enemy : ClassChar::Player;
  spec->classChar = ReadName(root.Child("classChar"), spec->classChar, ParseClassChar, "Player or Enemy");
  spec->bFixOderLayerForHead = root.GetBool("bFixOderLayerForHead", false);
  spec->delayOnhit = std::max(0.0f, root.GetFloat("delayOnhit", spec->delayOnhit));
  spec->range = root.GetFloat("range", spec->range);
  // The default reach depends on the side, so classChar has to be settled before this line: 1.5
  // for a player, 0.9 otherwise.
  spec->weaponCatchRadius =
      root.GetFloat("weaponCatchRadius", spec->classChar == ClassChar::Player ? 1.5f : 0.9f);
  AssetNode look = root.Child("look");
  // "look" is either an object or the path of another fighter's file, whose own look is then
  // borrowed; an enemy can wear a hero's look without copying it.
  if (look.IsString()) {
    rf::Asset other = rf::Asset::Load(look.AsString(""));
    ReadLook(other.Root().Child("look"), spec->look);
  } else if (look.Present()) {
    ReadLook(look, spec->look);
  }
  ReadBase(BaseAsset(root.GetString("base", FighterTemplates::kBasePath)).Root(), *spec);
  // The tint comes after the look is read, or the file's colours would overwrite it. Skin and hair
  // are replaced, while the clothes are blended and keep a trace of the hero: the default
  // primary's blue of 182 moves 55% of the way to 54, about 112. The accent stays as it was.
  if (zombie) {
    FighterLook& l = spec->look;
    l.skin = rf::Color::Rgb(0x8fa27a);
    l.primary = rf::Color::Lerp(l.primary, rf::Color::Rgb(0x3a3f36), 0.55f);
    l.secondary = rf::Color::Lerp(l.secondary, rf::Color::Rgb(0x2a2d27), 0.5f);
    l.hair = rf::Color::Rgb(0x2d3326);
  }
  return spec;
}

// Where a part sits, in fighter units after the look's scale.
struct Placed {
  Vec2 origin;  // the hinge point
  Vec2 dir;     // unit, along the part
  float length = 0;
  float width = 0;
};

// Degrees run counter-clockwise from +x, so 0 points right and -90, the default angle of a part,
// points straight down.
Vec2 Direction(float degrees) {
  return {std::cos(degrees * rf::kDegToRad), std::sin(degrees * rf::kDegToRad)};
}

// True within 30 degrees of upright, since cos 60 is 0.5: a part at -75 has x of about 0.26 and
// counts as vertical, one at -45 has 0.71 and counts as flat. Capsules are laid along one axis or
// the other by this test.
bool Vertical(Vec2 dir) { return std::fabs(dir.x) < 0.5f; }

// An unknown slot name falls through to the primary colour without a report.
rf::Color ColourOf(const FighterLook& look, const std::string& slot) {
  if (slot == "skin") return look.skin;
  if (slot == "secondary") return look.secondary;
  if (slot == "accent") return look.accent;
  if (slot == "hair") return look.hair;
  return look.primary;
}

// Blends towards a black of the same alpha, so a shade is as opaque as the colour it came from.
rf::Color Darker(rf::Color c, float amount) { return rf::Color::Lerp(c, rf::Color{0, 0, 0, c.a}, amount); }

// Each shape gets a child object of its own, since one object holds one position in the drawing
// order here. Everything shares the sorting layer "p1", so orderInLayer alone settles what covers
// what within a fighter.
rf::ShapeRenderer* AddShape(rf::Object* parent, const std::string& name, rf::ShapeKind kind, Vec2 size,
                            Vec2 offset, rf::Color color, int order, float rotation = 0) {
  rf::Object* o = parent->CreateChild(name);
  o->SetLocalRotation(rotation);
  auto* s = o->AddComponent<rf::ShapeRenderer>();
  s->SetFrameCallsNeeded(false);  // a sprite is drawn, it does nothing each frame
  s->shape = kind;
  s->size = size;
  s->offset = offset;
  s->color = color;
  s->sortingLayer = "p1";
  s->orderInLayer = order;
  return s;
}

rf::ShapeRenderer* AddPolygon(rf::Object* parent, const std::string& name, std::vector<Vec2> points,
                              rf::Color color, int order) {
  rf::ShapeRenderer* s = AddShape(parent, name, rf::ShapeKind::Polygon, {1, 1}, {}, color, order);
  s->points = std::move(points);
  return s;
}

// The face and headgear on the head's sprite. The head runs up from its hinge: `len` long,
// `wid` wide, its round top centred at (0, len - wid / 2).
void DressHead(rf::Object* sprite, const FighterSpec& spec, float len, float wid, int order) {
  const FighterLook& look = spec.look;
  // Every feature below is measured in r from the centre of the round top, so headgear follows the
  // head's size by itself. A head 1 long and 0.6 wide has r = 0.3 and cy = 0.7.
  float r = wid / 2;
  float cy = len - r;
  rf::Color eye = spec.zombie ? rf::Color::Rgb(0xd21f1f) : rf::Color::Rgb(0x17181c);
  const std::string& gear = look.headgear;
  // These pieces go at order - 1, behind the head. "long" and "ponytail" match again in the chain
  // further down, which adds the hair on top; "hood" is finished here.
  if (gear == "hood" || gear == "long" || gear == "ponytail") {
    rf::Color back = gear == "hood" ? Darker(look.primary, 0.15f) : look.hair;
    if (gear == "long") {
      AddShape(sprite, "HairBack", rf::ShapeKind::RoundedBox, {wid * 1.22f, len * 0.95f}, {0, cy - r * 0.55f},
               back, order - 1)
          ->cornerRadius = r * 0.9f;
    } else if (gear == "hood") {
      AddShape(sprite, "Hood", rf::ShapeKind::Circle, {wid * 1.38f, wid * 1.38f}, {0, cy + r * 0.08f}, back,
               order - 1);
    } else {
      AddShape(sprite, "Ponytail", rf::ShapeKind::Capsule, {r * 0.55f, len * 0.7f},
               {r * 1.05f, cy - r * 0.5f}, back, order - 1, 0);
    }
  }
  // The mask lies one step under the eyes, which are drawn at order + 4 and would otherwise be
  // hidden by it.
  if (gear == "mask") {
    AddShape(sprite, "Mask", rf::ShapeKind::Box, {wid * 1.02f, r * 0.42f}, {0, cy - r * 0.08f},
             Darker(look.primary, 0.35f), order + 3);
  }
  // Eyes.
  for (float x : {-0.36f, 0.36f}) {
    AddShape(sprite, x < 0 ? "EyeR" : "EyeL", rf::ShapeKind::Circle, {r * 0.26f, r * 0.26f},
             {r * x, cy - r * 0.08f}, eye, order + 4);
  }
  // One headgear at most matches from here on; "none", or a name not listed, adds nothing more.
  if (gear == "band") {
    AddShape(sprite, "Band", rf::ShapeKind::Box, {wid * 1.03f, r * 0.3f}, {0, cy + r * 0.36f}, look.accent,
             order + 4);
    AddShape(sprite, "BandTail", rf::ShapeKind::Box, {r * 0.7f, r * 0.16f}, {r * 1.2f, cy + r * 0.2f},
             look.accent, order + 4);
  } else if (gear == "helmet") {
    AddShape(sprite, "Helmet", rf::ShapeKind::RoundedBox, {wid * 1.12f, r * 1.25f}, {0, cy + r * 0.42f},
             look.accent, order + 4)
        ->cornerRadius = r * 0.6f;
    // One step below the helmet, so the crest's lower part disappears behind it and just the top
    // shows.
    AddShape(sprite, "Crest", rf::ShapeKind::Box, {r * 0.22f, r * 0.9f}, {0, cy + r * 1.05f},
             Darker(look.accent, 0.3f), order + 3);
  } else if (gear == "cap") {
    AddShape(sprite, "CapDome", rf::ShapeKind::RoundedBox, {wid * 1.04f, r * 0.95f}, {0, cy + r * 0.55f},
             look.accent, order + 4)
        ->cornerRadius = r * 0.45f;
    AddShape(sprite, "CapBrim", rf::ShapeKind::Box, {r * 1.4f, r * 0.18f}, {r * 0.6f, cy + r * 0.12f},
             Darker(look.accent, 0.25f), order + 4);
  } else if (gear == "mohawk") {
    AddPolygon(sprite, "Mohawk",
               {{-r * 0.18f, cy + r * 0.7f},
                {r * 0.18f, cy + r * 0.7f},
                {r * 0.1f, cy + r * 1.6f},
                {-r * 0.1f, cy + r * 1.6f}},
               look.hair, order + 4);
  } else if (gear == "spiky") {
    for (int i = 0; i < 4; ++i) {
      // Four spikes centred at -0.75r, -0.25r, 0.25r and 0.75r; each base is 0.56r wide, so
      // neighbours overlap and leave no gap.
      float x = -r * 0.75f + r * 0.5f * static_cast<float>(i);
      AddPolygon(
          sprite, "Spike" + std::to_string(i),
          {{x - r * 0.28f, cy + r * 0.55f}, {x + r * 0.28f, cy + r * 0.55f}, {x + r * 0.05f, cy + r * 1.35f}},
          look.hair, order + 4);
    }
    AddShape(sprite, "HairCap", rf::ShapeKind::RoundedBox, {wid * 1.02f, r * 0.7f}, {0, cy + r * 0.62f},
             look.hair, order + 4)
        ->cornerRadius = r * 0.35f;
  } else if (gear == "horns") {
    // x serves as a sign that mirrors one set of points to both sides.
    for (float x : {-1.0f, 1.0f}) {
      AddPolygon(
          sprite, x < 0 ? "HornR" : "HornL",
          {{x * r * 0.45f, cy + r * 0.7f}, {x * r * 0.85f, cy + r * 0.45f}, {x * r * 1.15f, cy + r * 1.45f}},
          look.accent, order + 4);
    }
  } else if (gear == "crown") {
    AddShape(sprite, "CrownBand", rf::ShapeKind::Box, {wid * 0.9f, r * 0.32f}, {0, cy + r * 0.9f},
             look.accent, order + 4);
    for (int i = 0; i < 3; ++i) {
      float x = -r * 0.42f + r * 0.42f * static_cast<float>(i);
      AddPolygon(sprite, "CrownPoint" + std::to_string(i),
                 {{x - r * 0.2f, cy + r * 1.04f}, {x + r * 0.2f, cy + r * 1.04f}, {x, cy + r * 1.5f}},
                 look.accent, order + 4);
    }
  } else if (gear == "bun" || gear == "ponytail" || gear == "long") {
    AddShape(sprite, "HairCap", rf::ShapeKind::RoundedBox, {wid * 1.04f, r * 0.85f}, {0, cy + r * 0.6f},
             look.hair, order + 4)
        ->cornerRadius = r * 0.42f;
    if (gear == "bun") {
      AddShape(sprite, "Bun", rf::ShapeKind::Circle, {r * 0.8f, r * 0.8f}, {0, cy + r * 1.25f}, look.hair,
               order + 4);
    }
  } else if (gear == "beard") {
    AddShape(sprite, "HairCap", rf::ShapeKind::RoundedBox, {wid * 1.02f, r * 0.55f}, {0, cy + r * 0.72f},
             look.hair, order + 4)
        ->cornerRadius = r * 0.27f;
    AddPolygon(sprite, "Beard",
               {{-r * 0.8f, cy - r * 0.35f},
                {r * 0.8f, cy - r * 0.35f},
                {r * 0.35f, cy - r * 1.15f},
                {-r * 0.35f, cy - r * 1.15f}},
               look.hair, order + 4);
  }
}

// Parts naming the same group share one container. Part positions are given in the root's space,
// so these containers and "Body" have to stay at the origin or the limbs would shift.
rf::Object* GroupFor(rf::Object* body, const std::string& group) {
  if (group.empty()) return body;
  if (rf::Object* existing = body->FindChild(group)) return existing;
  return body->CreateChild(group);
}

// Where every part hinges and which way it points; `pose` replaces the angles of some parts
// (a stance drawn on a menu). `bottom`, when given, receives the lowest point of the figure.
std::map<BodyID, Placed> PlaceParts(const FighterSpec& spec, const std::map<BodyID, float>* pose,
                                    float* bottom) {
  // One pass suffices because each part reads its parent's finished placement. Posed angles are
  // stored too, so turning an upper arm carries the lower arm's hinge along. Results are keyed by
  // id, so an id must not occur twice.
  const FighterLook& look = spec.look;
  float H = look.height;
  std::map<BodyID, Placed> placed;
  for (const PartSpec& p : spec.parts) {
    bool head = p.id == BodyID::Head;
    Placed at;
    float angle = p.angle;
    if (pose) {
      if (auto it = pose->find(p.id); it != pose->end()) angle = it->second;
    }
    at.dir = Direction(angle);
    // Height scales both measures. The head then takes its own factor for both, while other parts
    // take the look's width for thickness alone.
    at.length = p.length * H * (head ? look.head : 1);
    at.width = p.width * H * (head ? look.head : look.width);
    // A part without a parent, or listed before its parent, starts from the root's origin.
    if (p.joint != BodyID::None && placed.count(p.joint)) {
      const Placed& parent = placed[p.joint];
      // `at` runs from the parent's hinge to its end: on a parent hinged at (0, 0), pointing down
      // and 2 long, 0.9 gives (0, -1.8).
      at.origin = parent.origin + parent.dir * (parent.length * p.at);
    }
    // Scaled by the look's width as well as its height, so a broad fighter's shoulders and hips
    // spread along with the limbs.
    at.origin.x += p.side * H * look.width;
    placed[p.id] = at;
    // Takes the capsule as upright or flat, as it is built, and reaches half its length or half
    // its width below the centre. The value is merely lowered, so the caller has to initialise it.
    if (bottom) {
      Vec2 center = at.origin + at.dir * (at.length / 2);
      float extent = Vertical(at.dir) ? at.length / 2 : at.width / 2;
      *bottom = std::min(*bottom, center.y - extent);
    }
  }
  return placed;
}

// The sprites of one part on `part`: [0] the main capsule, its [0] the hit flash, then the
// face and headgear or the fist. Returns the far end of the part (where a hand holds).
Vec2 DrawPart(rf::Object* part, const FighterSpec& spec, const PartSpec& p, const Placed& at, int order) {
  const FighterLook& look = spec.look;
  bool vertical = Vertical(at.dir);
  // The shape itself is not rotated: its long side goes on y for an upright part and on x for a
  // flat one. The centre still follows the part's true direction.
  Vec2 size = vertical ? Vec2{at.width, at.length} : Vec2{at.length, at.width};
  Vec2 center = at.dir * (at.length / 2);
  auto direction = vertical ? rf::CapsuleDirection::Vertical : rf::CapsuleDirection::Horizontal;
  rf::Color colour = ColourOf(look, p.colour);
  rf::ShapeRenderer* main = AddShape(part, "Spr", rf::ShapeKind::Capsule, size, center, colour, order);
  main->direction = direction;
  main->outlineWidth = 0.045f * look.height;
  main->outlineColor = Darker(colour, 0.55f);
  // Made before the face, headgear and fist so that it stays the first child of the main sprite.
  // It has the capsule's exact outline and starts disabled.
  rf::ShapeRenderer* flash =
      AddShape(main->Owner(), "Hit", rf::ShapeKind::Capsule, size, center, rf::Color{}, order);
  flash->direction = direction;
  flash->SetEnabled(false);
  if (p.id == BodyID::Head) DressHead(main->Owner(), spec, at.length, at.width, order);
  // The holding point stops 0.3 widths short of the tip: a part 1 long and 0.3 wide ends at 0.91.
  // The fist, the ground sensor and the weapon trigger are centred here.
  Vec2 end = at.dir * (at.length - at.width * 0.3f);
  if (p.fist) {
    float fist = at.width * 1.25f;
    rf::ShapeRenderer* glove =
        AddShape(main->Owner(), "Fist", rf::ShapeKind::Circle, {fist, fist}, end, look.accent, order);
    glove->outlineWidth = main->outlineWidth;
    glove->outlineColor = Darker(look.accent, 0.55f);
  }
  return end;
}

}  // namespace

// In a build without assertions this logs and returns false, and the caller goes on without the
// part.
bool FighterTemplates::Installed(bool installed, const char* name) {
  if (installed) return true;
  rf::Log::Error(std::string("[FighterTemplates] the ") + name +
                 " parts are not installed: RegisterFighters was not called");
  assert(false && "FighterTemplates::parts not installed");
  return false;
}

std::string FighterTemplates::HeroResourceName(CharacterID id) {
  // The table is read once (with the specs, until ClearCache): every hero's portrait, template
  // and skills ask it.
  auto& names = HeroNames();
  // The first question triggers the read; the lookup then uses the id's enum name, such as "C5",
  // as the key.
  if (!names) names = ReadHeroNames();
  auto it = names->find(std::string(EnumName(id)));
  return it == names->end() ? "" : it->second;
}

// Empty when the table has no name for the hero, which RegisterAll takes as "no template".
std::string FighterTemplates::HeroTemplatePath(CharacterID id) {
  std::string name = HeroResourceName(id);
  return name.empty() ? std::string() : "CharacterPrefabs/" + name;
}

std::string FighterTemplates::EnemyTemplatePath(CharacterID id, bool zombie) {
  return "EnemiesPrefabs/" + std::string(EnumName(id)) + "_Enemy" + (zombie ? kZombieSuffix : "");
}

const FighterSpec& FighterTemplates::Spec(std::string_view path) {
  auto& cache = SpecCache();
  auto it = cache.find(path);
  // The reference handed out lasts until ClearCache, as later insertions leave existing entries
  // alone.
  if (it == cache.end()) it = cache.emplace(std::string(path), ReadSpec(path)).first;
  return *it->second;
}

// References from Spec end here. Registered templates keep working, because their callbacks hold
// the path and ask Spec again. The tuning caches of the body parts go too, so the next fighter is
// built from freshly read data throughout.
void FighterTemplates::ClearCache() {
  SpecCache().clear();
  BaseCache().clear();
  HeroNames().reset();
  PartBody::ClearConfigCache();
  BodyHit::ClearConfigCache();
}
static const rf::ProcessReset resetFighterTemplates{&FighterTemplates::ClearCache};

void FighterTemplates::RegisterAll() {
  // The cast relies on the heroes being numbered 1 to 17 in the enum.
  for (int n = 1; n <= 17; ++n) {
    auto id = static_cast<CharacterID>(n);
    std::string hero = HeroTemplatePath(id);
    if (!hero.empty()) {
      // The path is captured by value because the callback outlives this loop's string. Spec is
      // called inside it, so registering does not parse the fighter's file.
      rf::Templates::Register(hero, [hero](rf::Object& root) { Build(root, Spec(hero)); });
    }
    for (bool zombie : {false, true}) {
      std::string enemy = EnemyTemplatePath(id, zombie);
      rf::Templates::Register(enemy, [enemy](rf::Object& root) { Build(root, Spec(enemy)); });
    }
  }
  PlayerShield::RegisterTemplate();
}

namespace {

// A fighter without the parts of the subsystems above it would stand still or never catch a
// weapon: say so once per part instead of building it quietly.
template <class F>
bool InstalledPart(const F& part, const char* name) {
  // An empty std::function converts to false, and calling one would throw, so the hooks in Build
  // are called behind this test or a plain one.
  return FighterTemplates::Installed(static_cast<bool>(part), name);
}

}  // namespace

void FighterTemplates::Build(rf::Object& root, const FighterSpec& spec) {
  // Must come before the first SetLayer below, which uses the layer numbers defined here.
  FighterLayers::Ensure();
  // The root and each part get this same number, which is what stops a fighter's limbs from
  // colliding with one another.
  int group = FighterLayers::NextFighterGroup();
  bool player = spec.classChar == ClassChar::Player;
  const FighterLook& look = spec.look;
  float H = look.height;

  if (player) root.SetTag("Player");
  auto* rootBody = root.AddComponent<rf::Rigidbody>();
  // Mass grows with area and turning resistance with mass times length squared, hence H to the
  // second and fourth power: at H = 1.5 the default 8 becomes 18 and the default 60 becomes
  // 303.75.
  rootBody->SetMass(spec.rootMass * H * H);
  rootBody->SetInertia(spec.rootInertia * H * H * H * H);
  rootBody->SetLinearDrag(spec.rootLinearDrag);
  rootBody->SetAngularDrag(spec.rootAngularDrag);
  rootBody->SetCollisionGroup(group);
  auto* status = root.AddComponent<StatusDz>();
  status->classChar = spec.classChar;
  auto* config = root.AddComponent<CharacterConfig>();
  config->characterID = spec.characterID;
  config->bFixOderLayerForHead = spec.bFixOderLayerForHead;
  auto* ragdoll = root.AddComponent<RagdollControl>();
  ragdoll->delayOnhit = spec.delayOnhit;
  root.AddComponent<RgContainer>();
  root.AddComponent<HealthScript>();
  auto* movement = root.AddComponent<Movement>();
  // Whatever is not a player takes the enemy branch. The hooks run before the body exists, so they
  // can add components to the root but cannot look for limbs yet.
  if (player) {
    root.AddComponent<PlayerControl>();
    if (InstalledPart(parts.player, "player")) parts.player(root);
  } else if (InstalledPart(parts.enemy, "enemy")) {
    parts.enemy(root, spec);
  }
  auto* gravity = root.AddComponent<AutoGravity>();

  rf::Object* body = root.CreateChild("Body");

  // Place the parts: each hinges on its parent part (or the root) `at` along it.
  float bottom = 0;
  std::map<BodyID, Placed> placed = PlaceParts(spec, nullptr, &bottom);
  std::map<BodyID, rf::Rigidbody*> bodies;
  for (const PartSpec& p : spec.parts) {
    const Placed& at = placed[p.id];
    const BodyConfig& tuning = PartBody::LoadConfig(spec.classChar, p.id);
    bool head = p.id == BodyID::Head;
    // The same choice of axis, size and centre as in DrawPart; change both together, or blows will
    // land beside the drawn limb.
    bool vertical = Vertical(at.dir);
    Vec2 size = vertical ? Vec2{at.width, at.length} : Vec2{at.length, at.width};
    Vec2 center = at.dir * (at.length / 2);
    auto direction = vertical ? rf::CapsuleDirection::Vertical : rf::CapsuleDirection::Horizontal;

    // Parts are siblings under "Body" or a group, not children of the part they hinge on. The
    // joints hold them together, so a limb does not inherit its parent's transform.
    rf::Object* part = GroupFor(body, p.group)->CreateChild(p.name);
    part->SetLocalPosition(at.origin);
    part->SetTag(std::string(RoleTag(p.type)));
    auto* rb = part->AddComponent<rf::Rigidbody>();
    rb->SetCollisionGroup(group);
    // Recorded before any later part asks for it, since a child's joint below looks its parent up
    // here.
    bodies[p.id] = rb;
    auto* capsule = part->AddComponent<rf::CapsuleCollider>(size, direction);
    capsule->SetOffset(center);

    // The joint: BodyT on the root at (0, 0); the head on the body at the root's first child's
    // first child; every other part on its parent part.
    rf::Rigidbody* connected = rootBody;
    // The head does not use its `joint` for the hinge, though PlaceParts still uses it for the
    // position. The first object under "Body" must therefore be the torso itself and not a group
    // container, which would have no rigidbody.
    if (head && body->ChildCount() > 0 && body->Child(0)) {
      connected = body->Child(0)->GetComponent<rf::Rigidbody>();
    } else if (p.joint != BodyID::None && bodies.count(p.joint)) {
      connected = bodies[p.joint];
    }
    auto* hinge = part->AddComponent<rf::HingeJoint>();
    hinge->SetConnectedBody(connected);
    // The part's position is its hinge point, so the anchor is its own origin.
    hinge->SetAnchor({0, 0});
    // The hinge alone lets the limb swing freely; this second joint to the same body adds a spring
    // that draws it back to the angle it was built at.
    if (tuning.bAddFixedJoint) {
      auto* weld = part->AddComponent<rf::FixedJoint>();
      weld->SetConnectedBody(connected);
      weld->SetFrequency(tuning.frequency);
      weld->SetDampingRatio(tuning.dampingRatio);
    }
    auto* partBody = part->AddComponent<PartBody>();
    partBody->bodyId = p.id;
    partBody->bodyType = p.type;
    auto* hit = part->AddComponent<BodyHit>();
    hit->bodyId = p.id;
    hit->bodyType = p.type;
    hit->criticalType = CriticalManager::criticalType(p.id);
    hit->_NAME = p.name;
    // Parts that purely attack get no critical-hit art.
    if (p.type == BodyType::Defence || p.type == BodyType::Semi) {
      auto* art = part->AddComponent<SpriteContainer>();
      art->sprsCritical = {PartSprite{rf::Color::Rgb(0x7b2d8b, 120), 0.15f},
                           PartSprite{rf::Color::Rgb(0x3a0008, 170), 0.1f}};
    }
    if (p.id == BodyID::ArmR || p.id == BodyID::ArmL)
      part->AddComponent<ArmControl>()->bLeft = p.id == BodyID::ArmL;
    if (head) part->AddComponent<Head>();

    // 150 replaces the tuned order for the head. DressHead spreads from one below to four above
    // whichever value is used.
    int order = head && spec.bFixOderLayerForHead ? 150 : tuning.orderInLayer;
    Vec2 end = DrawPart(part, spec, p, at, order);
    if (p.ground != DIRECTION::None) {
      rf::Object* sensor = part->CreateChild("GroundSensor");
      sensor->SetLayer(FighterLayers::OnlyGround());
      // Wider than the limb, so it reaches past the sole: for a width of 0.3 the radius is 0.24
      // and the centre 0.09 short of the tip, leaving 0.15 beyond it.
      auto* circle = sensor->AddComponent<rf::CircleCollider>(at.width * 0.8f);
      circle->SetOffset(end);
      circle->SetIsTrigger(true);
      // With no density the sensor adds no mass to the leg.
      circle->SetDensity(0);
      sensor->AddComponent<CheckGround>()->direction = p.ground;
    }
    if (p.handTrigger) {
      rf::Object* trigger = part->CreateChild("TriggerWeapon");
      trigger->SetTag("posWeapon");
      trigger->SetLayer(FighterLayers::WithDefault());
      // The reach comes straight from the spec and does not grow with the fighter's height.
      auto* circle = trigger->AddComponent<rf::CircleCollider>(spec.weaponCatchRadius);
      circle->SetOffset(end);
      circle->SetIsTrigger(true);
      circle->SetDensity(0);
      // Called once tag, layer and collider are in place, so the installed catcher finds a
      // finished trigger.
      if (InstalledPart(parts.hand, "hand")) parts.hand(*trigger, p.id == BodyID::HandL, spec.classChar);
    }
  }

  // "onlyGround": the fighter's stand-in at foot level, meeting only the ground.
  rf::Object* only = root.CreateChild("onlyGround");
  only->SetLayer(FighterLayers::OnlyGround());
  float radius = spec.onlyGroundRadius * H;
  // Puts the circle's lowest point 0.04 under the feet, so that it meets the floor first: with
  // bottom at -2 and radius 0.34 the centre is at -1.70 and the underside at -2.04.
  only->SetLocalPosition({0, bottom - 0.04f + radius});
  auto* stand = only->AddComponent<rf::CircleCollider>(radius);
  stand->SetFriction(0.8f);
  stand->SetDensity(0);

  // Found by name, whereas the length on the next line is found by id, so the torso in the base
  // file needs both to say BodyT. Without a placed torso the length counts as 1.
  rf::Object* torso = body->FindDescendant("BodyT");
  float torsoLength = placed.count(BodyID::BodyT) ? placed[BodyID::BodyT].length : 1.0f;
  rf::Object* centerOfMass = root.CreateChild("centerOfMass");
  // The root sits at the torso's upper end and the torso hangs down from it, so half a length
  // below is its middle.
  centerOfMass->SetLocalPosition({0, -torsoLength * 0.5f});
  rf::Object* tCenter = root.CreateChild("tCenter");
  tCenter->SetLocalPosition({0, -torsoLength * 0.5f});
  ragdoll->tBodyT = torso;
  movement->centerOfMass = centerOfMass;
  gravity->tCenter = tCenter;
  // Optional, unlike the other hooks here: when empty it is passed over without an error. It runs
  // after the centre and the component links are set.
  if (parts.centered) parts.centered(root, *tCenter);
  // The result is dropped on purpose of logging alone: a faulty fighter is reported but still
  // built.
  Validate(root);
}

void FighterTemplates::BuildArt(rf::Object& root, const FighterSpec& spec,
                                const std::map<BodyID, float>& pose) {
  // Two placements: the posed one gives hinge points and directions, the straight one the shapes
  // to draw.
  std::map<BodyID, Placed> posed = PlaceParts(spec, &pose, nullptr);
  std::map<BodyID, Placed> straight = PlaceParts(spec, nullptr, nullptr);
  rf::Object* body = root.CreateChild("Body");
  for (const PartSpec& p : spec.parts) {
    const BodyConfig& tuning = PartBody::LoadConfig(spec.classChar, p.id);
    // The same rule as in Build, so parts overlap alike on a menu and in a fight.
    int order = p.id == BodyID::Head && spec.bFixOderLayerForHead ? 150 : tuning.orderInLayer;
    rf::Object* part = body->CreateChild(p.name);
    part->SetLocalPosition(posed[p.id].origin);
    // Drawn along its own axis, then turned to the stance (a capsule is drawn upright or flat).
    auto degrees = [](Vec2 d) { return std::atan2(d.y, d.x) * rf::kRadToDeg; };
    // Turns the part by the difference of the two directions: drawn at -90 and posed at -45, it is
    // rotated by +45. A difference beyond 180 is harmless, as 270 and -90 are the same attitude.
    part->SetLocalRotation(degrees(posed[p.id].dir) - degrees(straight[p.id].dir));
    // Using the posed direction here as well would apply the stance twice, once in the shape's
    // centre and again in the rotation.
    Placed geometry = straight[p.id];
    DrawPart(part, spec, p, geometry, order);
  }
}

bool FighterTemplates::Validate(const rf::Object& root) {
  bool ok = true;
  // A root without a CharacterConfig is not a fault; one whose hero is None is.
  if (auto* config = root.GetComponent<CharacterConfig>();
      config && config->characterID == CharacterID::None) {
    rf::Log::Error("Attack CharacterID " + root.Name());
    ok = false;
  }
  std::vector<PartBody*> parts;
  root.GetComponentsInChildren<PartBody>(parts, true);
  // Goes on after a fault, so a single call names each bad part, and one part can be logged for
  // both its id and its type.
  for (PartBody* part : parts) {
    if (part->bodyId == BodyID::None) {
      rf::Log::Error("Attack body ID " + part->Owner()->Name());
      ok = false;
    }
    if (part->bodyType == BodyType::None) {
      rf::Log::Error("Attack body Type " + part->Owner()->Name());
      ok = false;
    }
  }
  return ok;
}

}  // namespace game
