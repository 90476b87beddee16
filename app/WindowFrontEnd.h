#pragma once
// A resizable 1280 x 720 window titled "Ragfight" with an accelerated, vsynced renderer (a
// software one when that fails). Mouse, touch and keyboard feed rf::Input; frames are paced
// to the engine's target frame rate when presenting does not wait for the display.
#include <memory>
#include <string>

#include "app/FrontEnd.h"

namespace app {

class WindowFrontEnd final : public FrontEnd {
 public:
  // The window opens at that size (points); 0 = 1280 x 720.
  explicit WindowFrontEnd(int widthPx = 0, int heightPx = 0);
  ~WindowFrontEnd() override;

  bool Open() override;
  bool PumpEvents() override;
  void RenderFrame() override;
  bool SaveScreenshot(const std::string& path) override;
  double FrameSeconds() override;

  static constexpr double kMaxFrameSeconds = 0.1;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int widthPx_ = 1280;
  int heightPx_ = 720;
};

}  // namespace app
