#pragma once
// A throw-away resource folder for tests: files are written under a fresh temporary folder
// that becomes the resource root while the object lives; the previous root comes back after.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/content/Resources.h"

namespace rf::test {

class TempResourceRoot {
 public:
  TempResourceRoot() : previous_(Resources::Root()) {
    static int counter = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("ragfight-content-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    Resources::SetRoot(folder_.string());
  }
  ~TempResourceRoot() {
    Resources::SetRoot(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  TempResourceRoot(const TempResourceRoot&) = delete;
  TempResourceRoot& operator=(const TempResourceRoot&) = delete;

  // Writes `content` byte for byte to "<root>/<relativePath>" (with its extension).
  void Write(std::string_view relativePath, std::string_view content) const {
    std::filesystem::path path = folder_ / std::string(relativePath);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
  }
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::string previous_;
  std::filesystem::path folder_;
};

}  // namespace rf::test
