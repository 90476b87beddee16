/*
 * Holds the version text in one function-local string that starts as the build's macro and can be
 * replaced.
 */
#include "engine/platform/AppInfo.h"

namespace rf {
namespace {

std::string& VersionText() {
  static std::string version = RAGFIGHT_VERSION_TEXT;
  return version;
}

}  // namespace

const std::string& AppInfo::Version() { return VersionText(); }
void AppInfo::SetVersion(std::string version) { VersionText() = std::move(version); }

}  // namespace rf
