/*
 * Shared plumbing for command-line builders that produce a resource as text. ParseOptions has to
 * run before CheckOrWrite when --resources is given, since it moves the root against which
 * Resources finds the file. CheckOrWrite then either compares the text byte for byte with the
 * stored file or overwrites it, and returns a Status value.
 */
#include "engine/content/GeneratedResource.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/content/Resources.h"

namespace rf {
namespace {

bool Write(const std::string& path, const std::string& text) {
  std::error_code ignored;
  // The error can be ignored: if the folder is still missing, opening the file fails and is
  // reported.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing before the test flushes the buffer, so a full disk shows up as a failure too.
  out.close();
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

std::optional<GeneratedResource::Options> GeneratedResource::ParseOptions(int argc, char** argv,
                                                                          std::string_view toolName) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--texts") {
      options.texts = true;
    } else if (arg == "--check") {
      options.check = true;
    } else if (arg == "--resources" && i + 1 < argc) {
      Resources::SetRoot(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: %.*s [--resources DIR] [--texts] [--check]\n",
                   static_cast<int>(toolName.size()), toolName.data());
      return std::nullopt;
    }
  }
  return options;
}

int GeneratedResource::CheckOrWrite(const std::string& resource, std::string_view ext,
                                    const std::string& text, bool check) {
  if (check) {
    // A resource that cannot be loaded counts as different.
    std::optional<std::string> shipped =
        ext == "txt" ? Resources::LoadText(resource) : Resources::LoadAssetText(resource);
    if (shipped && *shipped == text) return Same;
    std::printf("%s.%.*s differs from a fresh build\n", resource.c_str(), static_cast<int>(ext.size()),
                ext.data());
    return Differs;
  }
  std::string path = Resources::FullPath(resource, ext);
  return !path.empty() && Write(path, text) ? Same : Failed;
}

}  // namespace rf
