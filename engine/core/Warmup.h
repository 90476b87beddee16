#pragma once
// One-time warm-up of the renderer's caches (fonts, shape buffers), run by the loading scene
// the first time it opens in a process. The front end installs the work; headless runs have none.
#include <functional>

namespace rf {

class Warmup {
 public:
  static void SetWork(std::function<void()> work);
  static void Run();
  static int RunCount();
};

}  // namespace rf
