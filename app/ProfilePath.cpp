/*
 * Builds the default profile path from the environment, falling back to the password database and
 * then the current directory.
 */
#include "app/ProfilePath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace app {

std::string DefaultProfilePath() {
  // XDG asks to ignore a relative $XDG_DATA_HOME.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (dataHome && dataHome[0] == '/') {
    base = dataHome;
  } else {
    const char* home = std::getenv("HOME");
    // An empty HOME is treated like a missing one.
    if (!home || !home[0]) {
      const passwd* entry = getpwuid(getuid());
      home = entry ? entry->pw_dir : nullptr;
    }
    base = std::string(home && home[0] ? home : ".") + "/.local/share";
  }
  return base + "/ragfight/profile.db";
}

}  // namespace app
