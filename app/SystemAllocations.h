#pragma once
// Memory that system libraries (the display's client libraries, the graphics driver, D-Bus)
// allocate while a window is open and keep for the life of the process, some of it in
// libraries unloaded again at exit where no suppression can name them. While one of these
// lives (the window's whole life), a sanitizer build's leak check leaves new allocations out:
// window runs are checked for memory errors, headless runs and the tests for leaks as well.
// Other builds compile it to nothing.
#if defined(__SANITIZE_ADDRESS__)
#define RAGFIGHT_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RAGFIGHT_LEAK_CHECK 1
#endif
#endif

#ifdef RAGFIGHT_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace app {

class SystemAllocations {
 public:
#ifdef RAGFIGHT_LEAK_CHECK
  SystemAllocations() { __lsan_disable(); }
  ~SystemAllocations() { __lsan_enable(); }
#else
  SystemAllocations() {}  // user-provided: a scope object, not an unused variable
  ~SystemAllocations() {}
#endif
  SystemAllocations(const SystemAllocations&) = delete;
  SystemAllocations& operator=(const SystemAllocations&) = delete;
};

}  // namespace app
