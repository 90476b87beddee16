#pragma once
// Opens a link in the system's browser or store. Only http and https links are opened, handed
// to the opener as one argument (never through a shell). Headless runs only log the link.
#include <string>
#include <string_view>

namespace rf {

class UrlOpener {
 public:
  static void SetHeadless(bool headless);
  // False (and a log line) when the link is refused or no opener could be started.
  static bool Open(std::string_view url);
  // The last link asked for (tests).
  static const std::string& LastUrl();
};

}  // namespace rf
