/*
 * Holds one screen size for the whole process, starting at the defaults; SetSize replaces both
 * values together.
 */
#include "engine/render/Screen.h"

namespace rf {
namespace {

struct ScreenState {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
};

// The local static is created on first use, so the size can be read even during other files'
// static initialisation.
ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::AspectRatio() {
  const ScreenState& s = State();
  return s.height > 0 ? static_cast<float>(s.width) / s.height : 1.0f;
}

void Screen::SetSize(int widthPx, int heightPx) {
  if (widthPx <= 0 || heightPx <= 0) return;  // minimised windows report 0
  State() = {widthPx, heightPx};
}

}  // namespace rf
