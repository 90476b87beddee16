#pragma once
// What the frame loop runs on: a window, or nothing (headless). The runner calls, per frame:
//   if (!PumpEvents()) break;  session.Tick(FrameSeconds());  RenderFrame();
// where the session's tick is one rf::GameFrame (input edges, UI routing, the engine).
// and SaveScreenshot at the end when asked to.
#include <string>

namespace app {

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // False with a logged reason.
  virtual bool Open() = 0;
  // Queues this frame's events in rf::Input (the frame applies and routes them); false when
  // the player closed the window.
  virtual bool PumpEvents() = 0;
  // Draws the loaded scenes (rf::RenderPass) and presents.
  virtual void RenderFrame() = 0;
  // A PNG of the current state of the scenes; false with a logged reason.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  // Real seconds of the frame that the last PumpEvents began: fixed 1/60 headless, measured
  // between PumpEvents calls (at most 0.1) in a window.
  virtual double FrameSeconds() = 0;
};

}  // namespace app
