#pragma once
// The survival ticket shop: choose how many tickets (at least 1), 50 gems each; buying
// charges the gems and hands the tickets to the entry screen.
#include <functional>

#include "engine/core/Component.h"

namespace rf {
class Label;
class Object;
}  // namespace rf

namespace game {

class AnimatorPopUpScript;

class UIBuyTicket : public rf::Component {
 public:
  static constexpr float kBuyDelay = 0.25f;  // real time

  int count = 1;
  int price = 50;
  rf::Label* textTicket = nullptr;
  rf::Label* textPrice = nullptr;
  std::function<void(int)> callbackBuy;
  AnimatorPopUpScript* animPop = nullptr;

  void Next();
  void Preview();
  void ClickBuy();
  void Show();
  void Hide();
  void RegisterBuy(std::function<void(int)> a) { callbackBuy = std::move(a); }
  void Refresh();

  // The shop built under `parent`, hidden.
  static UIBuyTicket* Build(rf::Object* parent);
};

}  // namespace game
