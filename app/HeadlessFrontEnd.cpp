#include "app/HeadlessFrontEnd.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "app/StopSignals.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Sdl.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderDevice.h"

namespace app {

using rf::Sdl;

struct HeadlessFrontEnd::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<rf::SdlRenderDevice> device;
  bool failed = false;

  ~Impl() {
    device.reset();
    if (renderer) Sdl().DestroyRenderer(renderer);
    if (surface) Sdl().FreeSurface(surface);
  }
};

HeadlessFrontEnd::HeadlessFrontEnd(int widthPx, int heightPx)
    : impl_(std::make_unique<Impl>()),
      widthPx_(widthPx > 0 ? widthPx : 1280),
      heightPx_(heightPx > 0 ? heightPx : 720) {}

HeadlessFrontEnd::~HeadlessFrontEnd() = default;

bool HeadlessFrontEnd::Open() {
  // Whatever else starts SDL video in this process must not open a window.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  // Nobody reads SDL's quit events here: the signals stop the loop themselves. SDL reads its
  // hints from the environment as well (a value already there wins, as over SDL_SetHint), so
  // this holds without opening SDL.
  setenv(SDL_HINT_NO_SIGNAL_HANDLERS, "1", 0);
  StopSignals::Install();
  rf::Screen::SetSize(widthPx_, heightPx_);
  return true;
}

bool HeadlessFrontEnd::PumpEvents() {
  if (StopSignals::Received()) return false;
  // Nothing else comes from outside: whatever tests or the bot queued applies in the frame.
  return true;
}

rf::RenderDevice* HeadlessFrontEnd::Device() {
  if (impl_->device) return impl_->device.get();
  if (impl_->failed) return nullptr;
  if (!Sdl().error.empty()) {
    rf::Log::Error("cannot make the headless render surface: " + Sdl().error);
    impl_->failed = true;
    return nullptr;
  }
  impl_->surface = Sdl().CreateRGBSurfaceWithFormat(0, widthPx_, heightPx_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (impl_->surface) impl_->renderer = Sdl().CreateSoftwareRenderer(impl_->surface);
  if (!impl_->renderer) {
    rf::Log::Error(std::string("cannot make the headless render surface: ") + Sdl().GetError());
    impl_->failed = true;
    return nullptr;
  }
  impl_->device = std::make_unique<rf::SdlRenderDevice>(impl_->renderer);
  return impl_->device.get();
}

bool HeadlessFrontEnd::RenderNow() {
  rf::RenderDevice* device = Device();
  if (!device) return false;
  rf::RenderPass::Render(*device, widthPx_, heightPx_);
  Sdl().RenderFlush(impl_->renderer);
  return true;
}

void HeadlessFrontEnd::RenderFrame() {
  // As in a window: a scene that has not started yet keeps the last picture.
  if (renderEveryFrame_ && !rf::SceneManager::SceneCameInThisFrame()) RenderNow();
}

bool HeadlessFrontEnd::SaveScreenshot(const std::string& path) {
  if (!RenderNow()) {
    rf::Log::Error("screenshot " + path + ": nothing to draw on");
    return false;
  }
  return rf::Screenshot::Capture(*impl_->device, path);
}

bool HeadlessFrontEnd::ReadPixels(rf::PixelBuffer& out) {
  rf::RenderDevice* device = Device();
  return device && device->ReadPixels(out);
}

}  // namespace app
