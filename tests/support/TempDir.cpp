/*
 * Gives each object a folder of its own for its lifetime, with helpers that write and read whole
 * files unchanged.
 */
#include "tests/support/TempDir.h"

#include <unistd.h>
#include <atomic>
#include <fstream>
#include <sstream>

namespace testsupport {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  // The process id separates parallel test runs, the counter separates folders within one.
  path_ = std::filesystem::temp_directory_path() /
          ("ragfight-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// A file that cannot be opened reads as empty.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace testsupport
