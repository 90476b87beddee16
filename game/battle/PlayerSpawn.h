#pragma once
// Creates the player's fighter when the battle starts: the tried hero in a hero trial, else the
// hero asked for on the command line, else the profile's current hero.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class PlayerSpawn : public rf::Component {
 public:
  std::string idChar;
  std::map<std::string, std::string> listCharResources;  // hero id -> resource name
  rf::Vec2 posStart{-8, 0};
  bool bTEST = false;
  rf::Ref<rf::Object> player;

  // Reads the hero resource table ("C5_Bruiser" lines).
  void GetData(const std::string& text);
  rf::Object* SpawnPlayer();
  // The hero this battle's player fights with.
  static std::string ChosenHero();

 protected:
  void Awake() override;
  void Start() override { SpawnPlayer(); }
};

}  // namespace game
