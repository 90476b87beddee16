/*
 * Turns resource names into file paths under one root folder and reads the files whole. Lookups go
 * through ResolveOrLog, which checks the form of the name and joins it to Root(); an empty result
 * means the name was refused and already logged. The root is held once for the process: the first
 * call to Root() searches for it unless SetRoot has named one, and it then stays until SetRoot
 * replaces it.
 */
#include "engine/content/Resources.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

#ifndef RAGFIGHT_SOURCE_RESOURCES
#define RAGFIGHT_SOURCE_RESOURCES "resources"
#endif

namespace rf {
namespace {

namespace fs = std::filesystem;

bool IsFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// The folder of the running executable, read from /proc so that a copied or symlinked build
// still finds the resources shipped beside it.
fs::path ExecutableFolder() {
  char buffer[4096];
  // readlink writes no terminating zero, so the string is built from the returned length.
  ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (length <= 0) return {};
  return fs::path(std::string(buffer, static_cast<size_t>(length))).parent_path();
}

std::string DiscoverRoot() {
  // A non-empty variable wins even when it names no folder: that is warned about, and the search
  // does not go on.
  if (const char* fromEnv = std::getenv("RAGFIGHT_RESOURCES"); fromEnv && *fromEnv) {
    if (!IsFolder(fromEnv)) {
      Log::Warning(std::string("RAGFIGHT_RESOURCES \"") + fromEnv + "\" is not a folder");
    }
    return fromEnv;
  }
  fs::path exeFolder = ExecutableFolder();
  if (!exeFolder.empty()) {
    // For /opt/game/bin/app this tries /opt/game/bin/resources, then /opt/game/resources.
    for (const fs::path& candidate : {exeFolder / "resources", exeFolder.parent_path() / "resources"}) {
      if (IsFolder(candidate)) return candidate.string();
    }
  }
  return RAGFIGHT_SOURCE_RESOURCES;
}

struct RootState {
  std::string root;
  // Tells a root not yet looked up from one set to an empty string.
  bool known = false;
};

RootState& State() {
  static RootState state;
  return state;
}

// A resource path is a chain of non-empty names joined by "/": it never names a parent folder,
// never starts at the file system root and never uses "\" (which would mean a separator on
// some platforms and an ordinary character on others).
bool IsSafeSegmentChain(std::string_view text) {
  if (text.empty()) return false;
  size_t start = 0;
  while (true) {
    size_t end = text.find('/', start);
    // Comparing whole segments lets "a..b" through while ".." is refused; "/ui", "ui/" and
    // "ui//menu" fail on an empty segment.
    std::string_view segment = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  for (char c : text) {
    if (c == '\\' || c == '\0') return false;
  }
  return true;
}

bool IsSafeExtension(std::string_view ext) {
  if (ext.empty()) return false;
  for (char c : ext) {
    if (c == '/' || c == '\\' || c == '\0') return false;
  }
  // "tar.gz" passes; ".json" does not, as Display adds the dot itself.
  return ext.find("..") == std::string_view::npos && ext.front() != '.';
}

std::string Display(std::string_view path, std::string_view ext) {
  std::string text(path);
  text += '.';
  text += ext;
  return text;
}

// "" when refused (logged); otherwise the file system path under the root.
std::string ResolveOrLog(std::string_view path, std::string_view ext) {
  if (!IsSafeSegmentChain(path) || !IsSafeExtension(ext)) {
    Log::Error("resource path \"" + Display(path, ext) +
               "\" refused: it must stay inside the resource folder");
    return {};
  }
  std::string full = Resources::Root();
  // Root "res" with "ui/menu" and "json" gives "res/ui/menu.json". An accepted path is never
  // empty, so "" can stand for refusal.
  if (!full.empty() && full.back() != '/') full += '/';
  full += Display(path, ext);
  return full;
}

bool IsRegularFile(const std::string& full) {
  std::error_code error;
  return fs::is_regular_file(full, error);
}

}  // namespace

void Resources::SetRoot(std::string root) {
  RootState& state = State();
  state.root = std::move(root);
  state.known = true;
}

const std::string& Resources::Root() {
  RootState& state = State();
  if (!state.known) {
    state.root = DiscoverRoot();
    state.known = true;
  }
  return state.root;
}

std::string Resources::FullPath(std::string_view path, std::string_view ext) {
  return ResolveOrLog(path, ext);
}

bool Resources::Exists(std::string_view path, std::string_view ext) {
  std::string full = ResolveOrLog(path, ext);
  return !full.empty() && IsRegularFile(full);
}

std::optional<std::string> Resources::LoadFile(std::string_view path, std::string_view ext) {
  std::string full = ResolveOrLog(path, ext);
  if (full.empty()) return std::nullopt;
  std::ifstream in;
  // On Linux a folder can be opened as a stream and fails only on reading, so it is ruled out
  // first and reported as not found.
  if (IsRegularFile(full)) in.open(full, std::ios::binary);
  if (!in.is_open()) {
    Log::Error("resource \"" + Display(path, ext) + "\" not found in " + Root());
    return std::nullopt;
  }
  // An empty file loads as an empty string, not as nullopt.
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) {
    Log::Error("resource \"" + Display(path, ext) + "\" could not be read in " + Root());
    return std::nullopt;
  }
  return std::move(content).str();
}

std::optional<std::string> Resources::LoadText(std::string_view path) { return LoadFile(path, "txt"); }

std::optional<std::string> Resources::LoadAssetText(std::string_view path) { return LoadFile(path, "json"); }

}  // namespace rf
