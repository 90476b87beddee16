#pragma once
// SDL, opened where the first picture is drawn, the window opens or the sound device does, not
// linked (see SharedLibrary): a headless run that draws nothing never loads it, nor the display
// and sound libraries it brings. One table of every SDL call the game makes, for all of them.
#include <SDL.h>

#include <string>

namespace rf {

struct SdlApi {
  decltype(&SDL_CreateRGBSurfaceWithFormat) CreateRGBSurfaceWithFormat = nullptr;
  decltype(&SDL_CreateRenderer) CreateRenderer = nullptr;
  decltype(&SDL_CreateSoftwareRenderer) CreateSoftwareRenderer = nullptr;
  decltype(&SDL_CreateTextureFromSurface) CreateTextureFromSurface = nullptr;
  decltype(&SDL_CreateWindow) CreateWindow = nullptr;
  decltype(&SDL_Delay) Delay = nullptr;
  decltype(&SDL_DestroyRenderer) DestroyRenderer = nullptr;
  decltype(&SDL_DestroyTexture) DestroyTexture = nullptr;
  decltype(&SDL_DestroyWindow) DestroyWindow = nullptr;
  decltype(&SDL_FreeSurface) FreeSurface = nullptr;
  decltype(&SDL_GetCurrentAudioDriver) GetCurrentAudioDriver = nullptr;
  decltype(&SDL_GetError) GetError = nullptr;
  decltype(&SDL_GetKeyName) GetKeyName = nullptr;
  decltype(&SDL_GetPerformanceCounter) GetPerformanceCounter = nullptr;
  decltype(&SDL_GetPerformanceFrequency) GetPerformanceFrequency = nullptr;
  decltype(&SDL_GetRendererOutputSize) GetRendererOutputSize = nullptr;
  decltype(&SDL_GetWindowSize) GetWindowSize = nullptr;
  decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&SDL_PollEvent) PollEvent = nullptr;
  decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&SDL_RenderClear) RenderClear = nullptr;
  decltype(&SDL_RenderCopyExF) RenderCopyExF = nullptr;
  decltype(&SDL_RenderCopyF) RenderCopyF = nullptr;
  decltype(&SDL_RenderFlush) RenderFlush = nullptr;
  decltype(&SDL_RenderGeometry) RenderGeometry = nullptr;
  decltype(&SDL_RenderPresent) RenderPresent = nullptr;
  decltype(&SDL_RenderReadPixels) RenderReadPixels = nullptr;
  decltype(&SDL_RenderSetClipRect) RenderSetClipRect = nullptr;
  decltype(&SDL_SetHint) SetHint = nullptr;
  decltype(&SDL_SetRenderDrawBlendMode) SetRenderDrawBlendMode = nullptr;
  decltype(&SDL_SetRenderDrawColor) SetRenderDrawColor = nullptr;
  decltype(&SDL_SetSurfaceBlendMode) SetSurfaceBlendMode = nullptr;
  decltype(&SDL_SetTextureAlphaMod) SetTextureAlphaMod = nullptr;
  decltype(&SDL_SetTextureBlendMode) SetTextureBlendMode = nullptr;
  decltype(&SDL_SetTextureColorMod) SetTextureColorMod = nullptr;
  decltype(&SDL_SetWindowMinimumSize) SetWindowMinimumSize = nullptr;
  decltype(&SDL_UpperBlit) UpperBlit = nullptr;  // SDL_BlitSurface
  std::string error;                             // why it could not be opened; empty when it was
};

// Opened at the first call; every function is null when it could not be (see `error`).
const SdlApi& Sdl();

}  // namespace rf
