/*
 * Builds the weapon templates in code, from simple shapes, boxes and joints. Registration stores
 * one builder per weapon id. When a builder runs, BuildWeapon sets up the root, Draw adds the
 * pieces and returns mass, boxes and chain data, and AddChain hangs links and a head below the
 * handle where there is a chain. The grip is the origin and the weapon extends towards negative y,
 * so drawing, colliders and chain must all use that frame.
 */
#include "game/weapons/WeaponPrefabs.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ShapeRenderer.h"
#include "game/fighter/CacheAttack.h"
#include "game/weapons/CacheWeapon.h"
#include "game/weapons/RopeConnect.h"
#include "game/weapons/WeaponConnect.h"
#include "game/weapons/WeaponControl.h"
#include "game/weapons/WeaponPick.h"

namespace game {
namespace {

using rf::Vec2;

// Palette.
constexpr uint32_t kSteel = 0xc9d3dc, kDarkSteel = 0x7d8a96, kIron = 0x59636e, kGold = 0xd9a441,
                   kLeather = 0x6b3f22, kWood = 0x9a6a3a, kDarkWood = 0x5e3b1f, kAsh = 0xc9a46a,
                   kBronze = 0xb07a3a, kCrimson = 0xa3242c, kTeal = 0x2e9c9a, kBlack = 0x2b2b33,
                   kBone = 0xe8dcc0, kShadow = 0x454b57, kRope = 0xb89b6a;

// Mixes halfway to black but keeps the alpha, so an outline is as transparent as its fill.
rf::Color Darker(rf::Color c) { return rf::Color::Lerp(c, rf::Color{0, 0, 0, c.a}, 0.5f); }

// Draws the pieces of one weapon in order, each in front of the last.
class Art {
 public:
  explicit Art(rf::Object* parent) : parent_(parent) {}

  // Each piece is its own child object, which lets it have its own rotation. The renderer is
  // returned so that callers can add what only some shapes need, such as a corner radius or
  // polygon points.
  rf::ShapeRenderer* Add(rf::ShapeKind kind, Vec2 size, Vec2 offset, uint32_t rgb, float rotation = 0) {
    rf::Object* o = parent_->CreateChild("Piece" + std::to_string(order_));
    o->SetLocalRotation(rotation);
    auto* s = o->AddComponent<rf::ShapeRenderer>();
    s->SetFrameCallsNeeded(false);
    s->shape = kind;
    s->size = size;
    s->offset = offset;
    s->color = rf::Color::Rgb(rgb);
    s->outlineWidth = 0.025f;
    s->outlineColor = Darker(s->color);
    s->sortingLayer = "p1";
    s->orderInLayer = order_++;
    return s;
  }
  void Box(Vec2 size, Vec2 at, uint32_t rgb) { Add(rf::ShapeKind::Box, size, at, rgb); }
  void Round(Vec2 size, Vec2 at, uint32_t rgb) {
    Add(rf::ShapeKind::RoundedBox, size, at, rgb)->cornerRadius = 0.06f;
  }
  void Circle(float d, Vec2 at, uint32_t rgb) { Add(rf::ShapeKind::Circle, {d, d}, at, rgb); }
  // The points carry the whole outline, so size and offset stay neutral.
  void Poly(std::vector<Vec2> points, uint32_t rgb) {
    Add(rf::ShapeKind::Polygon, {1, 1}, {}, rgb)->points = std::move(points);
  }

 private:
  rf::Object* parent_;
  // Counts up with each piece and also numbers its name. Every Art starts again at 5, so the order
  // holds within one Art, not between the handle, the links and the head.
  int order_ = 5;
};

// One weapon's build: its drawing, its colliders (kept symmetric about the grip line, so a
// mirrored weapon touches where it shows), its mass and an optional chain.
struct Chain {
  // Zero means no chain: BuildWeapon calls AddChain only for a positive count.
  int links = 0;
  float gap = 0.16f;   // between link centres
  float top = 0;       // y of the first link's hinge (the handle's end)
  float headSize = 0;  // diameter of the head
  uint32_t linkColour = kIron;
};

// What Draw returns for the physics side; the drawing itself has already gone into the Art by
// then.
struct Build {
  float mass = 0.8f;
  std::vector<std::pair<Vec2, Vec2>> boxes;  // size, centre
  Chain chain;
};

// Pieces overlap in call order, so moving a call changes what covers what. The collider boxes are
// written by hand and do not follow the drawing: a changed shape needs its box changed too.
Build Draw(WeaponID id, Art& a) {
  Build b;
  switch (id) {
    case WeaponID::W1:  // Knight's sword
      a.Box({0.12f, 0.34f}, {0, 0.05f}, kLeather);
      a.Circle(0.17f, {0, 0.25f}, kGold);
      a.Poly({{-0.07f, -0.17f}, {0.07f, -0.17f}, {0.07f, -1.3f}, {0, -1.46f}, {-0.07f, -1.3f}}, kSteel);
      a.Box({0.025f, 1.0f}, {0, -0.72f}, kDarkSteel);
      a.Round({0.5f, 0.09f}, {0, -0.14f}, kGold);
      b.mass = 0.9f;
      // Height 1.32 centred at -0.8 spans y from -0.14 to -1.46, from the guard to the blade's
      // tip. The grip above it has no collider.
      b.boxes = {{{0.16f, 1.32f}, {0, -0.8f}}};
      break;
    case WeaponID::W2:  // Iron buckler
      a.Box({0.1f, 0.3f}, {0, 0}, kLeather);
      a.Circle(0.95f, {0, -0.45f}, kIron);
      a.Circle(0.7f, {0, -0.45f}, kDarkSteel);
      a.Circle(0.28f, {0, -0.45f}, kSteel);
      b.mass = 1.0f;
      b.boxes = {{{0.8f, 0.8f}, {0, -0.45f}}};
      break;
    case WeaponID::W3:  // Oak cudgel
      a.Poly({{-0.07f, 0.22f}, {0.07f, 0.22f}, {0.16f, -0.98f}, {-0.16f, -0.98f}}, kWood);
      a.Circle(0.34f, {0, -0.98f}, kWood);
      a.Circle(0.09f, {0.05f, -0.55f}, kDarkWood);
      a.Circle(0.07f, {-0.06f, -0.82f}, kDarkWood);
      a.Box({0.15f, 0.06f}, {0, 0.05f}, kLeather);
      b.mass = 0.9f;
      b.boxes = {{{0.3f, 1.3f}, {0, -0.47f}}};
      break;
    case WeaponID::W4:  // Twin daggers
      a.Box({0.1f, 0.28f}, {0, 0.03f}, kBlack);
      a.Circle(0.12f, {0, 0.2f}, kSteel);
      a.Poly({{-0.06f, -0.12f}, {0.06f, -0.12f}, {0.05f, -0.62f}, {0, -0.76f}, {-0.05f, -0.62f}}, kSteel);
      a.Round({0.3f, 0.07f}, {0, -0.1f}, kDarkSteel);
      b.mass = 0.5f;
      b.boxes = {{{0.14f, 0.7f}, {0, -0.38f}}};
      break;
    case WeaponID::W5:  // Bearded axe
      a.Box({0.1f, 1.35f}, {0, -0.45f}, kWood);
      a.Poly({{0.05f, -0.82f}, {0.42f, -0.68f}, {0.5f, -1.18f}, {0.05f, -1.05f}}, kDarkSteel);
      a.Poly({{0.38f, -0.7f}, {0.44f, -0.68f}, {0.52f, -1.18f}, {0.46f, -1.17f}}, kSteel);
      a.Box({0.13f, 0.07f}, {0, 0.15f}, kLeather);
      b.mass = 1.1f;
      // The axe head is drawn on the +x side only, out to 0.52, but its box is centred on the grip
      // line and reaches 0.25 to either side.
      b.boxes = {{{0.12f, 1.35f}, {0, -0.45f}}, {{0.5f, 0.4f}, {0, -0.95f}}};
      break;
    case WeaponID::W6:  // Reaping sickle
      a.Box({0.1f, 0.42f}, {0, -0.02f}, kWood);
      a.Poly({{-0.04f, -0.22f}, {0.05f, -0.22f}, {0.28f, -0.5f}, {0.18f, -0.58f}}, kSteel);
      a.Poly({{0.18f, -0.58f}, {0.28f, -0.5f}, {0.2f, -0.9f}, {0.1f, -0.86f}}, kSteel);
      a.Poly({{0.1f, -0.86f}, {0.2f, -0.9f}, {-0.05f, -1.05f}}, kSteel);
      a.Box({0.12f, 0.05f}, {0, -0.2f}, kIron);
      b.mass = 0.6f;
      b.boxes = {{{0.3f, 0.85f}, {0, -0.55f}}};
      break;
    case WeaponID::W7:  // Steel tonfa
      a.Round({0.13f, 1.15f}, {0, -0.33f}, kBlack);
      a.Round({0.24f, 0.09f}, {0.1f, 0}, kShadow);
      a.Box({0.15f, 0.06f}, {0, 0.2f}, kSteel);
      a.Box({0.15f, 0.06f}, {0, -0.86f}, kSteel);
      b.mass = 0.6f;
      b.boxes = {{{0.14f, 1.15f}, {0, -0.33f}}};
      break;
    case WeaponID::W8:  // Ash spear
      a.Box({0.08f, 2.2f}, {0, -0.7f}, kAsh);
      a.Poly({{-0.11f, -1.78f}, {0.11f, -1.78f}, {0.04f, -2.0f}, {0, -2.25f}, {-0.04f, -2.0f}}, kSteel);
      a.Box({0.1f, 0.1f}, {0, -1.74f}, kCrimson);
      b.mass = 0.9f;
      b.boxes = {{{0.14f, 2.6f}, {0, -0.92f}}};
      break;
    case WeaponID::W9:  // War maul
      a.Box({0.11f, 1.3f}, {0, -0.45f}, kDarkWood);
      a.Round({0.78f, 0.46f}, {0, -1.15f}, kIron);
      a.Box({0.08f, 0.5f}, {-0.22f, -1.15f}, kDarkSteel);
      a.Box({0.08f, 0.5f}, {0.22f, -1.15f}, kDarkSteel);
      a.Box({0.13f, 0.25f}, {0, 0.05f}, kLeather);
      b.mass = 1.5f;
      // The handle box ends at y = -1.0 and the head box starts at -0.92, so the two overlap and
      // leave no gap between them.
      b.boxes = {{{0.12f, 1.2f}, {0, -0.4f}}, {{0.78f, 0.46f}, {0, -1.15f}}};
      break;
    case WeaponID::W10:  // Curved blade
      a.Box({0.11f, 0.32f}, {0, 0.06f}, kBlack);
      a.Poly({{-0.05f, -0.12f}, {0.05f, -0.12f}, {0.1f, -0.75f}, {0.0f, -0.75f}}, kSteel);
      a.Poly({{0.0f, -0.75f}, {0.1f, -0.75f}, {0.2f, -1.28f}, {0.15f, -1.4f}}, kSteel);
      a.Circle(0.2f, {0, -0.11f}, kGold);
      b.mass = 0.8f;
      b.boxes = {{{0.24f, 1.3f}, {0, -0.75f}}};
      break;
    case WeaponID::W11:  // Morning star: a spiked ball on a short chain
      a.Box({0.11f, 0.62f}, {0, -0.08f}, kWood);
      a.Box({0.14f, 0.08f}, {0, -0.38f}, kSteel);
      a.Box({0.13f, 0.16f}, {0, 0.2f}, kLeather);
      b.mass = 0.7f;
      b.boxes = {{{0.13f, 0.66f}, {0, -0.08f}}};
      // The chain starts at y = -0.42, the lower edge of the steel collar (centre -0.38, half
      // height 0.04). Its box covers the handle only; the ball gets its own circle in AddChain.
      b.chain = {3, 0.16f, -0.42f, 0.46f, kIron};
      break;
    case WeaponID::W12:  // Halberd
      a.Box({0.08f, 2.3f}, {0, -0.75f}, kDarkWood);
      a.Poly({{0.04f, -1.48f}, {0.4f, -1.42f}, {0.46f, -1.86f}, {0.04f, -1.8f}}, kSteel);
      a.Poly({{-0.04f, -1.55f}, {-0.04f, -1.72f}, {-0.27f, -1.63f}}, kDarkSteel);
      a.Poly({{-0.05f, -1.88f}, {0.05f, -1.88f}, {0, -2.2f}}, kSteel);
      b.mass = 1.2f;
      b.boxes = {{{0.12f, 2.5f}, {0, -0.85f}}, {{0.6f, 0.45f}, {0, -1.65f}}};
      break;
    case WeaponID::W13:  // Grim scythe
      a.Box({0.09f, 2.2f}, {0, -0.7f}, kBlack);
      a.Poly({{0, -1.58f}, {0, -1.8f}, {0.55f, -1.72f}, {0.5f, -1.58f}}, kShadow);
      a.Poly({{0.5f, -1.58f}, {0.55f, -1.72f}, {0.98f, -1.5f}, {0.92f, -1.42f}}, kShadow);
      a.Poly({{0, -1.76f}, {0.55f, -1.72f}, {0.98f, -1.5f}}, kBone);
      a.Box({0.12f, 0.1f}, {0, -0.2f}, kBone);
      b.mass = 1.1f;
      b.boxes = {{{0.13f, 2.3f}, {0, -0.72f}}, {{0.9f, 0.3f}, {0, -1.66f}}};
      break;
    case WeaponID::W14:  // Sea trident
      a.Box({0.08f, 2.0f}, {0, -0.6f}, kTeal);
      a.Round({0.52f, 0.08f}, {0, -1.56f}, kBronze);
      for (float x : {-0.22f, 0.0f, 0.22f}) {
        a.Box({0.06f, 0.38f}, {x, -1.76f}, kBronze);
        a.Poly({{x - 0.07f, -1.93f}, {x + 0.07f, -1.93f}, {x, -2.1f}}, kBronze);
      }
      b.mass = 1.0f;
      // One box spans all three prongs, from y = -1.545 to -2.095, so nothing can slip in between
      // them.
      b.boxes = {{{0.12f, 2.0f}, {0, -0.6f}}, {{0.56f, 0.55f}, {0, -1.82f}}};
      break;
    case WeaponID::W15:  // Greatsword
      a.Box({0.13f, 0.46f}, {0, 0.08f}, kLeather);
      a.Circle(0.2f, {0, 0.34f}, kDarkSteel);
      a.Poly({{-0.13f, -0.24f}, {0.13f, -0.24f}, {0.12f, -1.8f}, {0, -2.02f}, {-0.12f, -1.8f}}, kSteel);
      a.Box({0.04f, 1.4f}, {0, -0.98f}, kDarkSteel);
      a.Round({0.72f, 0.12f}, {0, -0.2f}, kDarkSteel);
      b.mass = 1.4f;
      b.boxes = {{{0.28f, 1.82f}, {0, -1.1f}}};
      break;
    case WeaponID::W16:  // Chain whip: a dart on a long chain
      a.Box({0.11f, 0.5f}, {0, -0.02f}, kCrimson);
      a.Box({0.14f, 0.07f}, {0, -0.28f}, kGold);
      b.mass = 0.5f;
      b.boxes = {{{0.13f, 0.52f}, {0, -0.02f}}};
      b.chain = {6, 0.14f, -0.32f, 0.26f, kDarkSteel};
      break;
    case WeaponID::W17:  // Meteor hammer: a heavy bronze ball on a rope
      a.Box({0.12f, 0.36f}, {0, 0}, kRope);
      a.Box({0.14f, 0.06f}, {0, -0.18f}, kLeather);
      b.mass = 0.5f;
      b.boxes = {{{0.13f, 0.38f}, {0, 0}}};
      // Four links of 0.17 from y = -0.2 end at -0.88. The ball of diameter 0.62 hangs below that,
      // with its centre at -1.19.
      b.chain = {4, 0.17f, -0.2f, 0.62f, kRope};
      break;
    case WeaponID::None:
      break;
  }
  return b;
}

// The head, drawn on its own object so it swings with its body.
void DrawHead(WeaponID id, rf::Object* head, float d) {
  Art a(head);
  if (id == WeaponID::W11) {
    // Each angle gives a spike and its opposite, six in all at steps of 60 degrees. They are 0.78
    // of the diameter long, about 0.36 for a ball of radius 0.23, and are drawn first so that the
    // ball covers their roots.
    for (float angle : {0.0f, 60.0f, 120.0f}) {
      rf::ShapeRenderer* spike = a.Add(rf::ShapeKind::Polygon, {1, 1}, {}, kDarkSteel, angle);
      spike->points = {{-0.05f, 0}, {0.05f, 0}, {0, d * 0.78f}};
      rf::ShapeRenderer* back = a.Add(rf::ShapeKind::Polygon, {1, 1}, {}, kDarkSteel, angle + 180);
      back->points = spike->points;
    }
    a.Circle(d, {}, kSteel);
    a.Circle(d * 0.35f, {-d * 0.12f, d * 0.12f}, 0xe6ecf2);
  } else if (id == WeaponID::W16) {
    a.Poly({{-0.1f, 0.08f}, {0.1f, 0.08f}, {0, -d}}, kSteel);
    a.Circle(0.1f, {0, 0.06f}, kGold);
  } else {
    a.Circle(d, {}, kBronze);
    a.Box({d * 0.95f, 0.08f}, {0, 0}, kDarkWood);
    a.Circle(d * 0.3f, {-d * 0.15f, d * 0.15f}, 0xd9a66a);
  }
}

// Builds the chain from the handle downwards, each link hinged to the body before it, then the
// head with its own collider, grab and weld. Links and head are children of the weapon root, so
// all positions here are in the root's frame.
void AddChain(WeaponID id, rf::Object& root, rf::Rigidbody* handle, const Chain& c, WeaponControl* control) {
  std::vector<RopeConnect*> ropes;
  std::vector<rf::Object*> parts;
  rf::Rigidbody* previous = handle;
  // y is the centre of the next link, half a gap below its hinge. For W11 the centres are -0.5,
  // -0.66 and -0.82.
  float y = c.top - c.gap * 0.5f;
  for (int i = 0; i < c.links; ++i) {
    rf::Object* link = root.CreateChild("Link" + std::to_string(i + 1));
    link->SetLocalPosition({0, y});
    auto* body = link->AddComponent<rf::Rigidbody>();
    body->SetMass(0.08f);
    // The links have no collider to derive an inertia from, so it is set by hand along with the
    // mass.
    body->SetInertia(0.002f);
    body->SetAngularDrag(2);
    auto* hinge = link->AddComponent<rf::HingeJoint>();
    hinge->SetConnectedBody(previous);
    // The hinge sits at the link's upper end, which is the lower end of the link before it or, for
    // the first link, the handle's end.
    hinge->SetAnchor({0, c.gap * 0.5f});
    Art art(link);
    // A tenth longer than the gap, so neighbouring links overlap and the chain shows no breaks
    // when straight.
    art.Add(rf::ShapeKind::Capsule, {0.08f, c.gap * 1.1f}, {}, c.linkColour);
    auto* rope = link->AddComponent<RopeConnect>();
    rope->rg2d = body;
    rope->hj2d = hinge;
    ropes.push_back(rope);
    parts.push_back(link);
    previous = body;
    y -= c.gap;
  }
  rf::Object* head = root.CreateChild("Head");
  float radius = c.headSize * 0.5f;
  // After the loop y is one step past the last link. Adding half a gap gives the chain's end, and
  // the radius puts the head's top there: for W11, -0.98 + 0.08 - 0.23 = -1.13.
  head->SetLocalPosition({0, y + c.gap * 0.5f - radius});
  auto* body = head->AddComponent<rf::Rigidbody>();
  body->SetMass(id == WeaponID::W17 ? 0.9f : 0.5f);
  auto* circle = head->AddComponent<rf::CircleCollider>(radius);
  circle->SetFriction(0.3f);
  head->AddComponent<CacheAttack>();
  head->AddComponent<CacheWeapon>();
  auto* pick = head->AddComponent<WeaponPick>();
  // Sends a hand's touch on the head to WeaponConnect, as the head has no WeaponControl.
  pick->bOfConnect = true;
  auto* weld = head->AddComponent<rf::FixedJoint>();
  // previous is now the last link. The anchor at the head's top meets that link's lower end, and
  // the joint is handed to WeaponConnect switched off.
  weld->SetConnectedBody(previous);
  weld->SetAnchor({0, radius});
  weld->SetEnabled(false);
  DrawHead(id, head, c.headSize);
  auto* part = head->AddComponent<WeaponConnect>();
  part->rg2d = body;
  part->fj2d = weld;
  part->ropes = ropes;
  parts.push_back(head);
  // parts holds the links and the head, ropes the links alone. Both are in order from the handle
  // outwards.
  part->parts = parts;
  // Set for chained weapons only; for the others wConnect stays null.
  control->wConnect = part;
}

// Edged weapons N, blunt ones V, the chained kinds D.
WeaponType TypeOf(WeaponID id) {
  switch (id) {
    case WeaponID::W2:
    case WeaponID::W3:
    case WeaponID::W7:
    case WeaponID::W9:
      return WeaponType::V;
    case WeaponID::W11:
    case WeaponID::W16:
    case WeaponID::W17:
      return WeaponType::D;
    case WeaponID::None:
      return WeaponType::None;
    // An id without a case of its own counts as edged, so a new blunt or chained weapon has to be
    // listed above.
    default:
      return WeaponType::N;
  }
}

void BuildWeapon(WeaponID id, rf::Object& root) {
  root.SetTag("Weapon");
  auto* body = root.AddComponent<rf::Rigidbody>();
  body->SetAngularDrag(1);
  auto* weld = root.AddComponent<rf::FixedJoint>();
  weld->SetEnabled(false);  // made at the grab, from the pose the weapon is held in
  auto* attack = root.AddComponent<CacheAttack>();
  auto* control = root.AddComponent<WeaponControl>();
  control->weaponID = id;
  control->weaponType = TypeOf(id);
  control->fixedJoint2D = weld;
  control->cacheAT = attack;
  root.AddComponent<WeaponPick>();

  rf::Object* art = root.CreateChild("Art");
  Art drawing(art);
  Build b = Draw(id, drawing);
  // The mass is known only once Draw has returned, so it cannot be set where the body is added.
  body->SetMass(b.mass);
  // WeaponControl knows its collider object by this name. The child has no body of its own, so its
  // boxes belong to the root's body.
  rf::Object* colliders = root.CreateChild("Collider");
  for (const auto& [size, centre] : b.boxes) {
    auto* box = colliders->AddComponent<rf::BoxCollider>(size);
    box->SetOffset(centre);
    box->SetFriction(0.6f);
  }
  if (b.chain.links > 0) AddChain(id, root, body, b.chain, control);
}

}  // namespace

// WeaponManager::Make puts the same path together from its own prefix, so the two prefixes must
// agree or the spawn finds no template.
std::string WeaponPrefabPath(WeaponID id) { return kWeaponPrefabPath + std::string(EnumName(id)); }

// The same three ids get a chain in Draw and type D in TypeOf; the three places have to change
// together.
bool WeaponIsChained(WeaponID id) {
  return id == WeaponID::W11 || id == WeaponID::W16 || id == WeaponID::W17;
}

void RegisterWeaponPrefabs() {
  for (int n = 1; n <= 17; ++n) {
    // Relies on W1 to W17 having the values 1 to 17 without gaps. The lambda copies id because it
    // runs later, when a weapon is made and the loop is long over.
    auto id = static_cast<WeaponID>(n);
    rf::Templates::Register(WeaponPrefabPath(id), [id](rf::Object& root) { BuildWeapon(id, root); });
  }
}

}  // namespace game
