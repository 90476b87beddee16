#pragma once
// Definition assets: JSON files "resources/<path>.json", read through small typed accessors so
// that game code never sees the JSON library.
//
// Every accessor takes the value to use when the key is absent. A value that is present but of
// the wrong kind logs one line naming the file and the key, then gives that fallback too. A
// file that is missing or does not parse logs one line (with the line number of the fault) and
// reads as an empty asset, so a loader that starts from a record's defaults keeps them. This is
// the one way JSON is read (content, remote settings), with a size and a nesting limit.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rf {

struct AssetDocument;

// One value inside an asset: an object, an array, a string, a number, a flag, or absent.
// Cheap to copy; keeps its document alive.
class AssetNode {
 public:
  AssetNode() = default;

  bool Present() const { return node_ != nullptr; }
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsNumber() const;
  bool IsBool() const;

  bool Has(std::string_view key) const;
  // Member `key` of an object; absent when missing or when this is not an object.
  AssetNode Child(std::string_view key) const;
  // Element `index` of an array; absent when out of range or when this is not an array.
  AssetNode At(size_t index) const;
  // Elements of an array or members of an object; 0 otherwise.
  size_t Size() const;
  // Member names of an object, sorted.
  std::vector<std::string> Keys() const;

  // This value; `fallback` when absent, logged and `fallback` when of the wrong kind.
  float AsFloat(float fallback) const;
  // Whole numbers only (3 or 3.0); 3.5 is reported.
  int AsInt(int fallback) const;
  std::string AsString(std::string_view fallback) const;
  // true/false, or the flags 0 and 1.
  bool AsBool(bool fallback) const;

  float GetFloat(std::string_view key, float fallback) const { return Child(key).AsFloat(fallback); }
  int GetInt(std::string_view key, int fallback) const { return Child(key).AsInt(fallback); }
  std::string GetString(std::string_view key, std::string_view fallback) const {
    return Child(key).AsString(fallback);
  }
  bool GetBool(std::string_view key, bool fallback) const { return Child(key).AsBool(fallback); }

  // Logs one line: the file, the key path of this value and what was expected of it. For
  // readers of enumerations and other checks done outside this class.
  void ReportInvalid(std::string_view expected) const;
  // The key path of this value inside its file, e.g. "listDaily[2].typeReward" ("" = root).
  const std::string& KeyPath() const { return keyPath_; }
  const std::string& FileName() const;

 private:
  friend class Asset;
  AssetNode(std::shared_ptr<const AssetDocument> doc, const void* node, std::string keyPath);

  std::shared_ptr<const AssetDocument> doc_;
  const void* node_ = nullptr;  // the JSON value inside doc_
  std::string keyPath_;
};

class Asset {
 public:
  // Larger texts are refused (logged) before parsing; content files are a few kilobytes.
  static constexpr size_t kMaxBytes = 1 << 20;
  // Objects and arrays nested deeper are refused (logged); content nests a handful deep.
  static constexpr int kMaxDepth = 64;

  Asset() = default;

  // Reads "<path>.json" through rf::Resources. Missing or malformed: logged, empty asset.
  static Asset Load(std::string_view path);
  // Parses `text`; `fileName` names it in log lines.
  static Asset Parse(std::string_view text, std::string_view fileName);

  // The file was found and parsed.
  bool Ok() const { return doc_ != nullptr; }
  const std::string& FileName() const { return fileName_; }
  // The top value; absent when the asset is empty.
  AssetNode Root() const;

 private:
  std::shared_ptr<const AssetDocument> doc_;
  std::string fileName_;
};

}  // namespace rf
