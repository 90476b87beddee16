/*
 * Grows a circle collider frame by frame after Play and calls back when the radius reaches its
 * limit. Play resets the state that Update advances; at speed 1 and maxRadius 3 this takes about
 * three seconds.
 */
#include "game/shell/CirlceQel.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"

namespace game {

void CirlceQel::Awake() {
  if (!circle) circle = Owner()->GetComponent<rf::CircleCollider>();
}

void CirlceQel::Play(std::function<void()> callback) {
  cb = std::move(callback);
  Owner()->SetActive(true);
  if (!circle) circle = Owner()->GetComponent<rf::CircleCollider>();
  temp = 0;
  if (circle) circle->SetRadius(0);
  playing_ = true;
}

void CirlceQel::Update() {
  if (!playing_) return;
  temp += speed * rf::Time::DeltaTime();
  bool reached = temp >= maxRadius;
  if (reached) temp = maxRadius;
  if (circle) circle->SetRadius(temp);
  if (!reached) return;
  // Cleared before the callback, so a Play made inside it sets the flag again and the object stays
  // active below.
  playing_ = false;
  // Taken before the call: the callback may start the next play.
  std::function<void()> done = std::move(cb);
  cb = nullptr;
  if (done) done();
  if (!playing_) Owner()->SetActive(false);
}

}  // namespace game
