#pragma once
// Writes the battle's state line to the trace: once per second of real time while the fight
// scene runs, and once when the fight ends (OnEndGame). The line carries what the camera shows
// (`view`), the part of it no HUD element covers (`safe`), and every fighter of the scene with
// its side, health, head and torso, so tools can measure framing, balance and stability.
// Lives on the battle camera's object; writes nothing while no trace is open.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class BattleStateTrace : public rf::Component {
 public:
  static constexpr double kPeriodSeconds = 1.0;  // real time

  // The payload of the line as it would be written now.
  std::string Payload();
  // Writes a line now (also at the end of the fight).
  void WriteNow();

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Known {
    rf::Ref<rf::Object> root;
    std::string id;
  };
  const std::string& IdOf(rf::Object* root);

  double sinceLast_ = 0;
  bool ended_ = false;
  int nextId_ = 1;
  std::vector<Known> known_;
  rf::Connection onEnd_;
};

}  // namespace game
