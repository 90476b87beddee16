#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace rf {
namespace {

PrefsStore* current = nullptr;

// Serves until a profile is set, so game code and tests never meet a null store.
PrefsStore& Fallback() {
  static std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  if (!store) {
    Log::Error("profile (in memory): cannot be created; out of memory");
    std::abort();
  }
  return *store;
}

}  // namespace

PrefsStore& Prefs::Current() { return current ? *current : Fallback(); }

void Prefs::SetCurrent(PrefsStore* store) { current = store; }

}  // namespace rf
