#pragma once
// The three reward toasts of the global manager: gold, gems and stamina.
#include <array>
#include <string>

#include "engine/core/Component.h"

namespace game {

class ToastScript;

class UIToast : public rf::Component {
 public:
  static constexpr int kGold = 0;
  static constexpr int kGem = 1;
  static constexpr int kStamina = 2;

  std::array<ToastScript*, 3> Toasts{};
  float fSpeed = 240;  // canvas units per second of real time
  float yPos = 90;     // rise distance in canvas units

  void AddCoin(const std::string& text, bool bPlus) { ShowNow(kGold, text, bPlus); }
  void AddGem(const std::string& text, bool bPlus) { ShowNow(kGem, text, bPlus); }
  void AddStamina(const std::string& text, bool bPlus) { ShowNow(kStamina, text, bPlus); }
  void ShowNow(int index, const std::string& text, bool bPlus);

 protected:
  void Awake() override;
};

}  // namespace game
