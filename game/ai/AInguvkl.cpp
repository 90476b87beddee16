#include "game/ai/AInguvkl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Input.h"
#include "game/shell/LaunchOptions.h"

namespace game {

void AInguvkl::RegisterTemplate() {
  rf::Templates::Register(kTemplate, [](rf::Object& root) {
    rf::Object* pivot = root.CreateChild("pivot");
    rf::Object* arrow = pivot->CreateChild("arrow");
    // Pointing right at angle 0, so a sweep starts from the upright body.
    arrow->SetLocalPosition({1, 0});
    auto* driver = root.AddComponent<AInguvkl>();
    driver->pivot = pivot;
    driver->arrow = arrow;
  });
}

void AInguvkl::RotateLeft(std::function<void()> a) { StartSweep(-1, std::move(a)); }
void AInguvkl::RotateRight(std::function<void()> a) { StartSweep(1, std::move(a)); }

void AInguvkl::StartSweep(float direction, std::function<void()> a) {
  direction_ = direction;
  ztemp = zMin;
  ending_ = false;
  cb = std::move(a);
}

void AInguvkl::Update() {
  // A keyboard restarts the sweep by hand (development runs only: players steer with A and D);
  // the pending callback is kept.
  if (LaunchOptions::DeveloperKeyDown("A")) StartSweep(1, std::move(cb));
  if (LaunchOptions::DeveloperKeyDown("D")) StartSweep(-1, std::move(cb));
  Step();
}

void AInguvkl::Step() {
  if (ending_) {
    ending_ = false;
    // Cleared before the call: the callback may start the next sweep.
    if (auto done = std::move(cb)) {
      cb = nullptr;
      done();
    }
  }
  ztemp += speedRo * direction_;
  ztemp = ztemp < 0 ? std::clamp(ztemp, -zMax, zMin) : std::clamp(ztemp, zMin, zMax);
  if (pivot) pivot->SetLocalRotation(ztemp);
  if (std::fabs(ztemp) >= zMax) ending_ = true;
  if (pivot && arrow)
    joyPos =
        Owner()->InverseTransformPoint(arrow->Position()) - Owner()->InverseTransformPoint(pivot->Position());
}

}  // namespace game
