#pragma once
// Presses a button as a finger would: a tap queued at the centre of the first active button of
// that name in the loaded scenes, routed to the UI by the next frame. A panel over the button
// takes the tap instead, and a button not wired yet does nothing, as for a player.
#include <string>

namespace rf {
class Button;
}

namespace testsupport {

// The first active button of that name in the loaded scenes, or null.
rf::Button* FindActiveButton(const std::string& name);
// Queues the tap; false when no such button is on screen.
bool TapButton(const std::string& name);

}  // namespace testsupport
