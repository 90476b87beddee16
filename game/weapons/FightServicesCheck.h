#pragma once
// The services the fighters and their weapons use of the scene they fight in: the enemy books,
// the item switchboard, the weapon service and its pull guide, the effects, the camera and, in
// a battle that makes one, the revival offer. A fight scene (the campaign battle, the survival
// run, the practice arena) adds this check when it is built; when the scene starts, each
// missing service is one error line naming the scene and the service, and a debug assertion.
// Fighters also live in a bare scene (a template check), where none of these exists, so their
// own lookups stay null-safe.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace rf {
class Object;
}

namespace game {

class FightServicesCheck : public rf::Component {
 public:
  FightServicesCheck() { SetFrameCallsNeeded(false); }

  std::string scene;          // who needs the services, for the error line
  bool revivalOffer = false;  // the scene offers the fallen player a revival

  // Adds the check to `holder` for the scene named `scene`.
  static FightServicesCheck* AddTo(rf::Object& holder, std::string_view scene, bool revivalOffer);
  // The names of the missing services (empty when the scene has them all); each is reported.
  std::vector<std::string> Check() const;

 protected:
  void Start() override;
};

}  // namespace game
