// The profile file: any bytes as a profile on disk. Opening must never crash; a file that is not
// a readable profile is kept aside, and a readable one is read whole and written to once.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "fuzz/FuzzSupport.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  static const fs::path folder =
      fs::temp_directory_path() / ("ragfight-fuzz-profile-" + std::to_string(getpid()));
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder, ec);
  std::string path = (folder / "profile.db").string();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  if (auto store = rf::PrefsStore::Open(path)) {
    for (const rf::PrefEntry& entry : store->All()) {
      (void)store->GetInt(entry.key, 0);
      (void)store->GetFloat(entry.key, 0);
      (void)store->GetString(entry.key, "");
    }
    (void)store->AnalyticsRows();
    store->SetInt("COIN", 10);
    (void)store->GetInt("COIN", 0);
  }
  return 0;
}
