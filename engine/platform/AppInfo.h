#pragma once
// Facts about the running application: its version text.
#include <string>

namespace rf {

class AppInfo {
 public:
  // The version text of this build ("1.0"); settable for tests and tools.
  static const std::string& Version();
  static void SetVersion(std::string version);
};

}  // namespace rf
