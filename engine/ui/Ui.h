#pragma once
// Finding and pressing UI by object name, for scenario tests and the autoplay bot.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace rf {

class Button;
class Widget;

class Ui {
 public:
  // The button on an object of that name in the loaded scenes: the topmost active one
  // (last in hierarchy order), else an inactive one, else nullptr.
  static Button* FindButton(std::string_view objectName);
  // Clicks it as a player would; false when there is no such button or it is not active,
  // enabled and interactable.
  static bool ClickButton(std::string_view objectName);
  // Interactable buttons that a tap at their centre would reach now (not covered), in
  // hierarchy order.
  static std::vector<Button*> ReachableButtons();
  // Every button of the loaded scenes, active or not, in scene and hierarchy order, destroyed
  // ones left out. The scenes are walked again only when the engine's structure counters move,
  // so names, flags and positions must be read from the buttons themselves. The pointers stay
  // valid until the structure next moves.
  static std::vector<Button*> LoadedButtons();
  // The first of LoadedButtons for which `match` holds, or nullptr; no list is copied (a bot
  // asks this many times a frame). `match` must not change the scenes.
  static Button* FirstLoadedButton(const std::function<bool(const Button&)>& match);
  // The canvas position of a widget's centre.
  static Vec2 CenterOf(const Widget& widget);
};

}  // namespace rf
