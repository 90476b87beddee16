#pragma once
// The autoplay bot's part in survival: on the entry screen it starts a run (taking the skip
// offer when it can pay, closing the ticket shop and going back when no entry is left), and on
// the result screen it asks for another run (or goes home when no entry is left). Every tap goes through the
// input queue at the button's centre.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace rf {
class Button;
}

namespace game {

class SurvivalBot : public rf::Component {
 public:
  static constexpr float kReadSeconds = 1.0f;  // real time a button is looked at before a tap

  // Best first; the result screen is read a little longer.
  std::vector<std::string> taps = {"btnOK", "btnNO", "btnCloseShop", "btnStart", "btnBack", "btnRetry"};
  std::map<std::string, float> readSecondsOf = {{"btnRetry", 3.0f}};
  int tapsDone = 0;

 protected:
  void Update() override;

 private:
  bool Wanted(const std::string& name) const;
  std::map<const rf::Button*, double> seenSince_;
  double lastTap_ = -10;
};

}  // namespace game
