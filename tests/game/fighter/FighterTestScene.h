#pragma once
// Shared pieces of the fighter tests: a fresh engine, profile and physics world per test, the
// practice arena without its HUD, quick access to a fighter's parts and components, a record of
// the bus posts, and a crafted contact to land a blow exactly.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PrefsStore.h"
#include "game/battle/PracticeArena.h"
#include "game/boot/GameSetup.h"
#include "game/fighter/FighterEnums.h"
#include "game/fighter/RgContainer.h"
#include "game/shell/EventDispatcher.h"

namespace fighter_test {

// Every post of the events a fight sends, as text ("" for none).
class BusLog {
 public:
  void Listen() {
    for (game::EventID id : {game::EventID::ChangeHealth, game::EventID::SlowMotion, game::EventID::OnEndGame,
                             game::EventID::HealthLower, game::EventID::ChangeSetting}) {
      auto cb =
          game::MakeEventCallback([this, id](const game::EventParam& p) { posts[id].push_back(p.Text()); });
      callbacks.push_back(cb);
      game::EventDispatcher::Register(id, cb);
    }
  }
  const std::vector<std::string>& Of(game::EventID id) { return posts[id]; }
  int Count(game::EventID id, const std::string& text) {
    int n = 0;
    for (const std::string& t : posts[id]) n += t == text;
    return n;
  }
  void Clear() { posts.clear(); }

 private:
  std::map<game::EventID, std::vector<std::string>> posts;
  std::vector<game::EventCallback> callbacks;
};

class FighterTest : public testing::Test {
 protected:
  void SetUp() override {
    rf::Engine::Reset();
    game::ResetProcessState();
    profile = rf::PrefsStore::OpenInMemory();
    rf::Prefs::SetCurrent(profile.get());
    game::RegisterFighters();
    bus.Listen();
  }
  void TearDown() override {
    rf::Engine::Reset();
    game::ResetProcessState();
    rf::Prefs::SetCurrent(nullptr);
  }

  // The arena with one hero and `enemies` dummies, started (one frame run).
  game::PracticeArena* BuildArena(game::CharacterID hero = game::CharacterID::C5,
                                  game::CharacterID enemy = game::CharacterID::C12, int enemies = 1) {
    game::ArenaOptions options;
    options.hero = hero;
    options.enemy = enemy;
    options.enemies = enemies;
    options.hud = false;
    options.respawn = false;
    arena = game::PracticeArena::Build(rf::SceneManager::Persistent(), options);
    Frames(1);
    return arena;
  }
  rf::Object* Player() const { return arena->player.Get(); }
  rf::Object* Enemy(int i = 0) const { return arena->enemies[static_cast<size_t>(i)].Get(); }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) rf::Engine::Tick(1.0 / 60);
  }
  static void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Frames of one fixed step each.
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) rf::Engine::Tick(rf::Time::FixedDeltaTime());
  }

  // A part of a fighter by its id.
  static rf::Object* PartOf(rf::Object* fighter, game::BodyID id) {
    auto* container = fighter->GetComponent<game::RgContainer>();
    rf::Rigidbody* body = container ? container->Get(id) : nullptr;
    return body ? body->Owner() : nullptr;
  }
  template <class T>
  static T* On(rf::Object* fighter, game::BodyID id) {
    rf::Object* part = PartOf(fighter, id);
    return part ? part->GetComponent<T>() : nullptr;
  }

  // What a part's collider is told when `attacker` starts touching it at `point`.
  static rf::Collision Touch(rf::Object* attacker, rf::Vec2 point, int points = 1) {
    rf::Collision c;
    c.object = attacker;
    c.rigidbody = attacker->GetComponent<rf::Rigidbody>();
    c.collider = attacker->GetComponent<rf::Collider>();
    c.contactCount = points;
    c.contacts[0].point = point;
    return c;
  }

  std::unique_ptr<rf::PrefsStore> profile;
  game::PracticeArena* arena = nullptr;
  BusLog bus;
};

}  // namespace fighter_test
