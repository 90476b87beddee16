#pragma once
// Resources by path: "resources/<path>.<ext>", case-sensitive, "/" separated, no extension in
// code. Text tables are ".txt", definition assets ".json". A missing resource logs one line
// naming the path and loads nothing.
#include <optional>
#include <string>
#include <string_view>

namespace rf {

class Resources {
 public:
  // The folder that holds the resources. Found at start: $RAGFIGHT_RESOURCES, then "resources"
  // beside the executable or one folder up, then the source tree's folder.
  static void SetRoot(std::string root);
  static const std::string& Root();

  // Text of "<path>.txt".
  static std::optional<std::string> LoadText(std::string_view path);
  // Text of "<path>.json" (parse it where it is used).
  static std::optional<std::string> LoadAssetText(std::string_view path);
  // Raw bytes of "<path>.<ext>".
  static std::optional<std::string> LoadFile(std::string_view path, std::string_view ext);
  static bool Exists(std::string_view path, std::string_view ext);
  // The file system path of a resource; paths that would leave the root are refused ("").
  static std::string FullPath(std::string_view path, std::string_view ext);
};

}  // namespace rf
