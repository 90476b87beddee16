#pragma once
// A service a scene cannot work without, handed over where the scene is built (or looked up when
// it starts): a missing one is one error line naming who needs it and the service, and a debug
// assertion, not a silent skip. Services that are optional by design keep
// `if (auto* x = Y::Instance())` with a word on why.
#include <cassert>
#include <string>

#include "engine/core/Log.h"

namespace game {

template <class T>
T* RequireService(T* service, const char* who, const char* name) {
  if (!service) {
    rf::Log::Error(std::string("[") + who + "] the required service " + name + " is missing");
    assert(false && "a required service is missing");
  }
  return service;
}

}  // namespace game
