/*
 * Checks a link, records and logs it and then, unless headless, starts xdg-open with it and waits
 * for that to exit.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"

extern char** environ;

namespace rf {
namespace {

struct OpenerState {
  bool headless = false;
  std::string lastUrl;
};

OpenerState& State() {
  static OpenerState state;
  return state;
}

bool SafeLink(std::string_view url) {
  if (!(url.starts_with("https://") || url.starts_with("http://"))) return false;
  for (char c : url) {
    // The cast makes bytes from 0x80 up, as in UTF-8 text, compare as large values; as signed
    // chars they would be negative and refused.
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

}  // namespace

void UrlOpener::SetHeadless(bool headless) { State().headless = headless; }

bool UrlOpener::Open(std::string_view url) {
  OpenerState& s = State();
  if (!SafeLink(url)) {
    Log::Warning("link refused (only http and https links open): " + std::string(url));
    return false;
  }
  // Set before the headless check, so a headless run records the link too; a refused link leaves
  // the earlier one.
  s.lastUrl = std::string(url);
  Log::Info("open link: " + s.lastUrl);
  if (s.headless) return true;
  std::string program = "xdg-open";
  char* argv[] = {program.data(), s.lastUrl.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    Log::Warning("no link opener (xdg-open) could be started for " + s.lastUrl);
    return false;
  }
  // xdg-open returns quickly after handing the link on; reap it so no zombie stays behind.
  int status = 0;
  // The exit status is not looked at: true means that the opener was started, not that a page was
  // shown.
  waitpid(pid, &status, 0);
  return true;
}

const std::string& UrlOpener::LastUrl() { return State().lastUrl; }

}  // namespace rf
