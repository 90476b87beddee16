#include "app/WindowFrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "app/SystemAllocations.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Sdl.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/ui/Input.h"

namespace app {
namespace {

using rf::Sdl;

// Far outside any canvas: where the mouse "is" after it left the window (ends hover).
constexpr rf::Vec2 kNowhere{1e7f, 1e7f};

std::string KeyName(SDL_Keycode key) {
  // The phone's back key acts as Escape.
  if (key == SDLK_AC_BACK) return "Escape";
  const char* name = Sdl().GetKeyName(key);
  return name ? name : "";
}

}  // namespace

struct WindowFrontEnd::Impl {
  // First member, so it outlives the display's teardown too.
  SystemAllocations displayLibraries;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<rf::SdlRenderDevice> device;
  bool videoStarted = false;
  double frameSeconds = 1.0 / 60.0;
  Uint64 lastPump = 0;
  Uint64 lastPresent = 0;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
  int nextFingerId = 1;

  ~Impl() {
    device.reset();
    if (renderer) Sdl().DestroyRenderer(renderer);
    if (window) Sdl().DestroyWindow(window);
    if (videoStarted) Sdl().QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  void OutputSize(int& w, int& h) const {
    w = h = 0;
    if (renderer) Sdl().GetRendererOutputSize(renderer, &w, &h);
    if (w <= 0 || h <= 0) {
      w = rf::Screen::Width();
      h = rf::Screen::Height();
    }
  }

  // Window coordinates (points) -> canvas units; on high-density screens the renderer has
  // more pixels than the window has points.
  rf::Vec2 WindowToCanvas(float x, float y) const {
    int w = 0, h = 0, ww = 0, wh = 0;
    OutputSize(w, h);
    Sdl().GetWindowSize(window, &ww, &wh);
    float sx = ww > 0 ? static_cast<float>(w) / ww : 1;
    float sy = wh > 0 ? static_cast<float>(h) / wh : 1;
    return rf::Canvas::PixelsToCanvas({x * sx, y * sy}, w, h);
  }

  rf::Vec2 TouchToCanvas(float nx, float ny) const {
    int w = 0, h = 0;
    OutputSize(w, h);
    return rf::Canvas::PixelsToCanvas({nx * w, ny * h}, w, h);
  }

  int FingerId(const SDL_TouchFingerEvent& e, bool create) {
    auto key = std::make_pair(e.touchId, e.fingerId);
    auto it = fingers.find(key);
    if (it != fingers.end()) return it->second;
    if (!create) return -1;
    int id = nextFingerId;
    nextFingerId = nextFingerId >= 1000000 ? 1 : nextFingerId + 1;
    fingers[key] = id;
    return id;
  }
};

WindowFrontEnd::WindowFrontEnd(int widthPx, int heightPx)
    : impl_(std::make_unique<Impl>()),
      widthPx_(widthPx > 0 ? widthPx : 1280),
      heightPx_(heightPx > 0 ? heightPx : 720) {}
WindowFrontEnd::~WindowFrontEnd() = default;

bool WindowFrontEnd::Open() {
  if (!Sdl().error.empty()) {
    rf::Log::Error("cannot start the video system: " + Sdl().error);
    return false;
  }
  // Touches come as finger events only: a mouse must not pose as a finger, and the mouse
  // events that SDL makes up from touches are dropped below, so nothing is seen twice.
  Sdl().SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  Sdl().SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // stretched text stays smooth
  if (Sdl().InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    rf::Log::Error(std::string("cannot start the video system: ") + Sdl().GetError());
    return false;
  }
  impl_->videoStarted = true;
  impl_->window = Sdl().CreateWindow("Ragfight", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthPx_,
                                     heightPx_, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl_->window) {
    rf::Log::Error(std::string("cannot open the window: ") + Sdl().GetError());
    return false;
  }
  Sdl().SetWindowMinimumSize(impl_->window, 480, 270);
  impl_->renderer =
      Sdl().CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!impl_->renderer) {
    rf::Log::Warning(std::string("no accelerated renderer (") + Sdl().GetError() + "), drawing in software");
    impl_->renderer = Sdl().CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!impl_->renderer) {
    rf::Log::Error(std::string("cannot create a renderer: ") + Sdl().GetError());
    return false;
  }
  impl_->device = std::make_unique<rf::SdlRenderDevice>(impl_->renderer);
  int w = 0, h = 0;
  impl_->OutputSize(w, h);
  rf::Screen::SetSize(w, h);
  return true;
}

bool WindowFrontEnd::PumpEvents() {
  Uint64 now = Sdl().GetPerformanceCounter();
  if (impl_->lastPump != 0) {
    double seconds = static_cast<double>(now - impl_->lastPump) / Sdl().GetPerformanceFrequency();
    impl_->frameSeconds = std::clamp(seconds, 0.0, kMaxFrameSeconds);
  }
  impl_->lastPump = now;

  bool open = true;
  SDL_Event e;
  while (Sdl().PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) rf::Input::QueueReleaseAll();
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
          rf::Input::QueuePointerMove(rf::Input::kMouseId, kNowhere, true);
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        rf::Input::QueuePointerMove(rf::Input::kMouseId, impl_->WindowToCanvas(e.motion.x, e.motion.y), true);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        rf::Vec2 at = impl_->WindowToCanvas(e.button.x, e.button.y);
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          rf::Input::QueuePointerDown(rf::Input::kMouseId, at, true);
        } else {
          rf::Input::QueuePointerUp(rf::Input::kMouseId, at, true);
        }
        break;
      }
      case SDL_FINGERDOWN: {
        int id = impl_->FingerId(e.tfinger, true);
        rf::Input::QueuePointerDown(id, impl_->TouchToCanvas(e.tfinger.x, e.tfinger.y));
        break;
      }
      case SDL_FINGERMOTION: {
        int id = impl_->FingerId(e.tfinger, false);
        if (id > 0) rf::Input::QueuePointerMove(id, impl_->TouchToCanvas(e.tfinger.x, e.tfinger.y));
        break;
      }
      case SDL_FINGERUP: {
        int id = impl_->FingerId(e.tfinger, false);
        if (id > 0) rf::Input::QueuePointerUp(id, impl_->TouchToCanvas(e.tfinger.x, e.tfinger.y));
        impl_->fingers.erase({e.tfinger.touchId, e.tfinger.fingerId});
        break;
      }
      case SDL_KEYDOWN:
        if (!e.key.repeat) rf::Input::QueueKeyDown(KeyName(e.key.keysym.sym));
        break;
      case SDL_KEYUP:
        rf::Input::QueueKeyUp(KeyName(e.key.keysym.sym));
        break;
      case SDL_TEXTINPUT:
        rf::Input::QueueText(e.text.text);
        break;
      default:
        break;
    }
  }
  int w = 0, h = 0;
  impl_->OutputSize(w, h);
  rf::Screen::SetSize(w, h);
  return open;
}

void WindowFrontEnd::RenderFrame() {
  if (!impl_->device) return;
  // A scene that came in at the end of this frame has not started: the window keeps the last
  // picture (the loading bar) one frame longer rather than show it half made.
  if (!rf::SceneManager::SceneCameInThisFrame()) {
    int w = 0, h = 0;
    impl_->OutputSize(w, h);
    rf::RenderPass::Render(*impl_->device, w, h);
    Sdl().RenderPresent(impl_->renderer);
  }

  // Pace to the target frame rate. With a vsynced present this rarely sleeps; without one
  // (software renderer, virtual displays that only claim vsync) it keeps a core free.
  int fps = rf::Time::TargetFrameRate() > 0 ? rf::Time::TargetFrameRate() : 60;
  double budget = 1.0 / fps;
  Uint64 frequency = Sdl().GetPerformanceFrequency();
  if (impl_->lastPresent != 0) {
    double spent = static_cast<double>(Sdl().GetPerformanceCounter() - impl_->lastPresent) / frequency;
    if (spent < budget - 0.001) Sdl().Delay(static_cast<Uint32>((budget - spent) * 1000));
  }
  impl_->lastPresent = Sdl().GetPerformanceCounter();
}

bool WindowFrontEnd::SaveScreenshot(const std::string& path) {
  if (!impl_->device) {
    rf::Log::Error("screenshot " + path + ": the window is not open");
    return false;
  }
  // Draw the current state again into the back buffer and read it there: after a present
  // the back buffer's content is undefined.
  int w = 0, h = 0;
  impl_->OutputSize(w, h);
  rf::RenderPass::Render(*impl_->device, w, h);
  return rf::Screenshot::Capture(*impl_->device, path);
}

double WindowFrontEnd::FrameSeconds() { return impl_->frameSeconds; }

}  // namespace app
