#pragma once
// Reward screens driven as a player would: the panel scenes loaded over nothing, taps at a
// button's centre through the input queue and the UI router, and the wallet read back.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRouter.h"
#include "engine/ui/Widget.h"
#include "game/economy/CoinManager.h"
#include "tests/game/economy/EconomyFixture.h"

namespace game::testing {

class RewardTest : public EconomyTest {
 protected:
  // Loads a panel scene on top and lets it open.
  static void OpenPanel(std::string_view scene) {
    rf::SceneManager::LoadScene(scene, rf::LoadMode::Additive);
    Seconds(1);
  }
  // A finger on the button's centre; false when it is missing or something covers it.
  static bool Tap(std::string_view name) {
    rf::Button* button = rf::Ui::FindButton(name);
    if (!button) return false;
    auto* widget = button->Owner()->GetComponent<rf::Widget>();
    if (!widget) return false;
    rf::Vec2 centre = rf::Ui::CenterOf(*widget);
    if (rf::UiRouter::HandlerAt(centre) != button) return false;
    rf::Input::QueueTap(centre);
    Frames(1);
    return true;
  }
  static bool Interactable(std::string_view name) {
    rf::Button* button = rf::Ui::FindButton(name);
    return button && button->IsInteractable();
  }
  static int Gems() { return CoinManager::Instance()->Gem(); }
  static int Gold() { return CoinManager::Instance()->coin(); }
};

}  // namespace game::testing
