/*
 * Keeps the file path, the last parsed values and the listeners in one process-wide state. SetFile
 * comes first, then Fetch fills the values and calls the listeners, and the getters read whatever
 * the last good fetch left. A fetch that fails on the way leaves the earlier values in place.
 */
#include "engine/platform/RemoteSettings.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/content/AssetReader.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Signal.h"

namespace rf {
namespace {

struct RemoteState {
  std::string file;
  Asset values;
  Signal<> listeners;
};

RemoteState& State() {
  static RemoteState state;
  return state;
}

}  // namespace

void RemoteSettings::SetFile(std::string path) { State().file = std::move(path); }
const std::string& RemoteSettings::File() { return State().file; }

Connection RemoteSettings::AddListener(Listener listener) {
  return State().listeners.Connect(std::move(listener));
}

bool RemoteSettings::Fetch() {
  RemoteState& s = State();
  // Without a path, as before SetFile or after Reset, nothing is read and no listener is called.
  if (s.file.empty()) return false;
  std::ifstream in(s.file, std::ios::binary);
  if (!in) return false;  // no remote values: the local defaults stand
  // Checked before reading, so a huge file costs neither the time nor the memory to read it.
  std::error_code ec;
  std::uintmax_t size = std::filesystem::file_size(s.file, ec);
  if (!ec && size > Asset::kMaxBytes) {
    Log::Error("remote settings " + s.file + ": the file is too large (" + std::to_string(size) +
               " bytes, at most " + std::to_string(Asset::kMaxBytes) + "); keeping the defaults");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  Asset parsed = Asset::Parse(text.str(), s.file);
  if (!parsed.Ok()) return false;  // Parse has logged the file and line
  // Valid JSON can still be an array or a bare number, which has no keys to look up.
  if (!parsed.Root().IsObject()) {
    Log::Error("remote settings " + s.file + ": expected a JSON object; keeping the defaults");
    return false;
  }
  // Replaced whole and before the listeners run: they read the new values, and a key the new file
  // lacks gives its fallback again.
  s.values = std::move(parsed);
  s.listeners.Invoke();
  return true;
}

bool RemoteSettings::GetBool(std::string_view key, bool fallback) {
  return State().values.Root().GetBool(key, fallback);
}

int RemoteSettings::GetInt(std::string_view key, int fallback) {
  return State().values.Root().GetInt(key, fallback);
}

std::string RemoteSettings::GetString(std::string_view key, std::string_view fallback) {
  return State().values.Root().GetString(key, fallback);
}

void RemoteSettings::Reset() {
  RemoteState& s = State();
  s.file.clear();
  s.values = Asset{};
  s.listeners.RemoveAllListeners();
}
static const ProcessReset resetRemoteSettings{&RemoteSettings::Reset};

}  // namespace rf
