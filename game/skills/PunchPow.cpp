#include "game/skills/PunchPow.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/skills/CinematicLastHit.h"
#include "game/skills/SkillAnchors.h"
#include "game/skills/SkillArt.h"

namespace game {

void PunchPow::Start() {
  SkillBase::Start();
  // The skill rides on the hero's hand.
  if (rf::Object* hand = SkillAnchors::Hand(Fighter())) {
    Owner()->SetParent(hand, false);
    Owner()->SetLocalPosition({0, 0});
  }
}

void PunchPow::Attack() { StartRoutine(Punch()); }

rf::Routine PunchPow::Punch() {
  parS_Circle->Owner()->SetActive(true);
  parS_Circle->Play();
  Sound("PowH1_1");
  co_await rf::WaitForSeconds{chargeSeconds};
  parS_Circle->Owner()->SetActive(false);
  rf::Object* fist = parS_Punch->Owner();
  fist->SetParent(nullptr, true);
  fist->SetLocalScale({1, 1});
  CinematicLastHit* cinematic = Cinematic();
  bool left = cinematic && cinematic->isLeft;
  // The fist is drawn pointing left: turned round when the target stands to the right.
  fist->SetRotation(left ? 0.0f : 180.0f);
  fist->SetActive(true);
  parS_Punch->Play();
  Sound("PowH1_2");
  // It comes in from the hero's side and stops on the target.
  float from = left ? 6.0f : -6.0f;
  for (float t = 0; t < punchSeconds; t += rf::Time::DeltaTime()) {
    float k = 1 - t / punchSeconds;
    fist->SetPosition(TargetPosition() + rf::Vec2{from * k, 0});
    co_await rf::NextFrame{};
  }
  fist->SetPosition(TargetPosition());
  Land();
  Shake();
  Flash(TargetPosition(), rf::Color::Rgb(0xfff3e0), rf::Color::Rgb(0xff6d00), 6);
  SlowMotionLater(true);
  co_await rf::WaitForSeconds{0.5f};
  fist->SetActive(false);
}

}  // namespace game
