#include "game/battle/DoorFight.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/fighter/BadLogic.h"
#include "game/shell/Mover.h"
#include "game/shell/UiKit.h"

namespace game {
namespace {

constexpr float kHalfHeight = 360;
// Wide and tall enough to close any screen from 4:3 to 21:9 (the canvas shows more than its
// 1280 x 720 on other shapes): each plate reaches kOverhang beyond its half of the reference.
constexpr float kWidth = 2800;
constexpr float kOverhang = 400;

// One shutter half: a steel plate with rivets and a warning stripe along its inner edge.
Mover* AddHalf(rf::Object* parent, const char* name, bool top) {
  rf::Object* half = parent->CreateChild(name);
  float sign = top ? 1.0f : -1.0f;
  half->SetLocalPosition({0, sign * kHalfHeight / 2});
  rf::Object* plateObject = half->CreateChild("Plate");
  plateObject->SetLocalPosition({0, sign * kOverhang / 2});
  rf::Image* plate = ui::PutImage(plateObject, {kWidth, kHalfHeight + kOverhang}, rf::Color::Rgb(0x3b4256));
  plate->gradient = true;
  plate->gradientBottom = top ? rf::Color::Rgb(0x262b38) : rf::Color::Rgb(0x4a5268);
  for (int i = 0; i < 6; ++i) {
    rf::Image* rib =
        ui::AddImage(half, "Rib" + std::to_string(i),
                     {0, sign * (40.0f + 48.0f * static_cast<float>(i)) - sign * kHalfHeight / 2},
                     {kWidth, 6}, rf::Color{0, 0, 0, 60});
    rib->raycastTarget = false;
  }
  for (int i = 0; i < 28; ++i) {
    float x = -1350 + 100 * static_cast<float>(i);
    rf::Image* stripe = ui::AddImage(half, "Stripe" + std::to_string(i), {x, -sign * (kHalfHeight / 2 - 14)},
                                     {50, 28}, i % 2 ? rf::Color::Rgb(0x1b1b1b) : rf::Color::Rgb(0xf2c14e));
    stripe->raycastTarget = false;
  }
  return half->AddComponent<Mover>();
}

}  // namespace

DoorFight* DoorFight::Create(rf::Object* parent) {
  rf::Object* root = parent->CreateChild("DoorFight");
  auto* door = root->AddComponent<DoorFight>();
  door->moverTop = AddHalf(root, "DoorTop", true);
  door->moverBot = AddHalf(root, "DoorBot", false);
  // Open: every plate past the edge of the tallest screen.
  const float open = kHalfHeight * 1.6f + kOverhang + 200;
  door->listPos = {rf::Vec2{0, open}, rf::Vec2{0, -open}};
  // They open in the same time as plates that only cleared the reference screen.
  door->fSpeed *= (open - kHalfHeight / 2) / (kHalfHeight * 1.6f - kHalfHeight / 2);
  rf::Object* lock = root->CreateChild("AnimDoor");
  // Two lock bars either side of the middle, where the countdown's numbers land.
  for (float x : {-420.0f, 420.0f}) {
    ui::AddImage(lock, x < 0 ? "BarLeft" : "BarRight", {x, 0}, {360, 40}, rf::Color::Rgb(0xb0b6c4), 12)
        ->raycastTarget = false;
    rf::Image* bolt = ui::AddImage(lock, x < 0 ? "BoltLeft" : "BoltRight", {x * 0.55f, 0}, {56, 56},
                                   rf::Color::Rgb(0xe4572e));
    bolt->shape = rf::ImageShape::Ellipse;
    bolt->raycastTarget = false;
  }
  door->animdoor = lock;
  return door;
}

void DoorFight::Start() {
  onOpenDoor_ = EventDispatcher::Listen(EventID::OpenDoor, [this](const EventParam&) { OpenDoor(); });
}

void DoorFight::OpenDoor() {
  if (opening_) return;
  opening_ = true;
  if (animdoor) animdoor->SetActive(false);
  if (moverBot) moverBot->Move(listPos[1], fSpeed, nullptr);
  if (moverTop) {
    moverTop->Move(listPos[0], fSpeed, [this] { EndMode(); });
  } else {
    EndMode();
  }
}

void DoorFight::EndMode() {
  onOpenDoor_.Disconnect();
  if (!BadLogic::bTutorial) EventDispatcher::Post(EventID::PauseButton, true);
  rf::Object::Destroy(Owner());
}

}  // namespace game
