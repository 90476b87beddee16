#pragma once
// No window, no video device: fixed 1/60 s frames as fast as the CPU allows. Input comes only
// from what code queues on rf::Input. Nothing is drawn unless asked: SaveScreenshot renders
// the current state into a software surface, and SetRenderEveryFrame(true) draws every frame
// as a window does (for measuring the cost of drawing). SIGTERM and SIGINT end the loop after the running
// frame.
#include <memory>
#include <string>

#include "app/FrontEnd.h"

namespace rf {
class RenderDevice;
struct PixelBuffer;
}  // namespace rf

namespace app {

class HeadlessFrontEnd final : public FrontEnd {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  explicit HeadlessFrontEnd(int widthPx = 1280, int heightPx = 720);
  ~HeadlessFrontEnd() override;

  bool Open() override;
  bool PumpEvents() override;
  void RenderFrame() override;
  bool SaveScreenshot(const std::string& path) override;
  double FrameSeconds() override { return kFrameSeconds; }

  void SetRenderEveryFrame(bool render) { renderEveryFrame_ = render; }
  // Draws the current state into the surface now; false when the surface cannot be made.
  bool RenderNow();
  // The surface's pixels as last drawn (tests).
  bool ReadPixels(rf::PixelBuffer& out);
  // The software device (created on first use), or nullptr when it cannot be made.
  rf::RenderDevice* Device();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int widthPx_;
  int heightPx_;
  bool renderEveryFrame_ = false;
};

}  // namespace app
