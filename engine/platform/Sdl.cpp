/*
 * Fills one table of SDL function pointers the first time Sdl() is called and hands out the same
 * table from then on. Each name is looked up in the shared library and stored in the field of
 * matching type; if the library or any one function is missing, the table holds only null pointers
 * and the reason in its error field.
 */
#include "engine/platform/Sdl.h"

#include "engine/platform/SharedLibrary.h"

namespace rf {

const SdlApi& Sdl() {
  // A function-local static is initialised once, even with several threads calling, so the outcome
  // is final: after a failure, later calls get the same error without another try.
  static const SdlApi api = [] {
    SdlApi a;
    SharedLibrary library("libSDL2-2.0.so.0", "the SDL library");
    library.Resolve("SDL_CreateRGBSurfaceWithFormat", a.CreateRGBSurfaceWithFormat);
    library.Resolve("SDL_CreateRenderer", a.CreateRenderer);
    library.Resolve("SDL_CreateSoftwareRenderer", a.CreateSoftwareRenderer);
    library.Resolve("SDL_CreateTextureFromSurface", a.CreateTextureFromSurface);
    library.Resolve("SDL_CreateWindow", a.CreateWindow);
    library.Resolve("SDL_Delay", a.Delay);
    library.Resolve("SDL_DestroyRenderer", a.DestroyRenderer);
    library.Resolve("SDL_DestroyTexture", a.DestroyTexture);
    library.Resolve("SDL_DestroyWindow", a.DestroyWindow);
    library.Resolve("SDL_FreeSurface", a.FreeSurface);
    library.Resolve("SDL_GetCurrentAudioDriver", a.GetCurrentAudioDriver);
    library.Resolve("SDL_GetError", a.GetError);
    library.Resolve("SDL_GetKeyName", a.GetKeyName);
    library.Resolve("SDL_GetPerformanceCounter", a.GetPerformanceCounter);
    library.Resolve("SDL_GetPerformanceFrequency", a.GetPerformanceFrequency);
    library.Resolve("SDL_GetRendererOutputSize", a.GetRendererOutputSize);
    library.Resolve("SDL_GetWindowSize", a.GetWindowSize);
    library.Resolve("SDL_InitSubSystem", a.InitSubSystem);
    library.Resolve("SDL_PollEvent", a.PollEvent);
    library.Resolve("SDL_QuitSubSystem", a.QuitSubSystem);
    library.Resolve("SDL_RenderClear", a.RenderClear);
    library.Resolve("SDL_RenderCopyExF", a.RenderCopyExF);
    library.Resolve("SDL_RenderCopyF", a.RenderCopyF);
    library.Resolve("SDL_RenderFlush", a.RenderFlush);
    library.Resolve("SDL_RenderGeometry", a.RenderGeometry);
    library.Resolve("SDL_RenderPresent", a.RenderPresent);
    library.Resolve("SDL_RenderReadPixels", a.RenderReadPixels);
    library.Resolve("SDL_RenderSetClipRect", a.RenderSetClipRect);
    library.Resolve("SDL_SetHint", a.SetHint);
    library.Resolve("SDL_SetRenderDrawBlendMode", a.SetRenderDrawBlendMode);
    library.Resolve("SDL_SetRenderDrawColor", a.SetRenderDrawColor);
    library.Resolve("SDL_SetSurfaceBlendMode", a.SetSurfaceBlendMode);
    library.Resolve("SDL_SetTextureAlphaMod", a.SetTextureAlphaMod);
    library.Resolve("SDL_SetTextureBlendMode", a.SetTextureBlendMode);
    library.Resolve("SDL_SetTextureColorMod", a.SetTextureColorMod);
    library.Resolve("SDL_SetWindowMinimumSize", a.SetWindowMinimumSize);
    // In SDL 2 SDL_BlitSurface is a macro for this function, so the lookup needs the real name.
    library.Resolve("SDL_UpperBlit", a.UpperBlit);
    // All or nothing: a library lacking only SDL_RenderGeometry still gives a table of nulls, so
    // one look at error covers every pointer. The reset empties error too, hence the copy after
    // it.
    if (!library.Error().empty()) {
      a = SdlApi{};
      a.error = library.Error();
    }
    return a;
  }();
  return api;
}

}  // namespace rf
