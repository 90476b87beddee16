/*
 * Parses JSON text into a shared, read-only document and hands out nodes that point into it.
 * Asset::Load fetches the text, Asset::Parse applies the limits and builds the document, and Root
 * gives the first node; Child and At step down from there, and the As methods convert the value
 * reached. A node made from a document holds a share of it, so its raw pointer stays valid after
 * the Asset is gone. A step that leads nowhere gives an absent node that still knows its key path,
 * so lookups can be chained without checks in between.
 */
#include "engine/content/AssetReader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace rf {

// Nodes point straight into `value`, so it must not change once a node exists; Parse fills it
// before the document is shared as const.
struct AssetDocument {
  nlohmann::json value;
  std::string fileName;
};

namespace {

using Json = nlohmann::json;

// The pointer is kept as void so that the header needs no JSON type; a non-null one always came
// from a Json, which makes the cast back valid.
const Json* AsJson(const void* node) { return static_cast<const Json*>(node); }

// Line of the byte at 1-based position `byte` (nlohmann counts the character it stopped at).
int LineOfByte(std::string_view text, size_t byte) {
  size_t end = std::min(byte == 0 ? 0 : byte - 1, text.size());
  int line = 1;
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') ++line;
  }
  return line;
}

// Thrown from the parser's callback to stop at the first value nested too deep.
struct TooDeep {};

// A short, single-line quote of a value for a log line: containers are summarised rather than
// printed, so a huge or deep value costs nothing to report.
std::string ShortQuote(const Json& json) {
  constexpr size_t kMaxQuote = 40;
  if (json.is_object()) return "an object of " + std::to_string(json.size()) + " members";
  if (json.is_array()) return "an array of " + std::to_string(json.size()) + " elements";
  std::string text;
  if (json.is_string()) {
    // The cut may fall inside a multi-byte UTF-8 character; the replace handler then writes a
    // substitute where a strict dump would throw.
    const std::string& value = json.get_ref<const std::string&>();
    // Quote a prefix only: dumping a long string whole to cut it afterwards is wasted work.
    text = Json(value.substr(0, kMaxQuote)).dump(-1, ' ', false, Json::error_handler_t::replace);
    if (value.size() > kMaxQuote) text.insert(text.size() - 1, "...");
  } else {
    text = json.dump();
  }
  if (text.size() > kMaxQuote) text = text.substr(0, kMaxQuote - 3) + "...";
  return text;
}

// The library's message without its "[json.exception...] parse error at line L, column C: "
// prefix; the line is reported by us.
std::string ParseFault(const std::string& what) {
  // The bracketed tag spells it "parse_error", with an underscore, so this finds the words after
  // the tag, and the next ": " ends the position.
  size_t parse = what.find("parse error");
  if (parse != std::string::npos) {
    size_t colon = what.find(": ", parse);
    if (colon != std::string::npos) return what.substr(colon + 2);
  }
  return what;
}

}  // namespace

AssetNode::AssetNode(std::shared_ptr<const AssetDocument> doc, const void* node, std::string keyPath)
    : doc_(std::move(doc)), node_(node), keyPath_(std::move(keyPath)) {}

bool AssetNode::IsObject() const { return node_ && AsJson(node_)->is_object(); }
bool AssetNode::IsArray() const { return node_ && AsJson(node_)->is_array(); }
bool AssetNode::IsString() const { return node_ && AsJson(node_)->is_string(); }
bool AssetNode::IsNumber() const { return node_ && AsJson(node_)->is_number(); }
bool AssetNode::IsBool() const { return node_ && AsJson(node_)->is_boolean(); }

bool AssetNode::Has(std::string_view key) const { return Child(key).Present(); }

AssetNode AssetNode::Child(std::string_view key) const {
  // Built before the lookup so that an absent child carries its path as well. The root's path is
  // empty and adds no leading dot: Child("a").At(0).Child("b") from the root is named "a[0].b".
  std::string path = keyPath_.empty() ? std::string(key) : keyPath_ + "." + std::string(key);
  if (!IsObject()) return AssetNode(doc_, nullptr, std::move(path));
  const Json& object = *AsJson(node_);
  auto it = object.find(key);
  if (it == object.end()) return AssetNode(doc_, nullptr, std::move(path));
  return AssetNode(doc_, &*it, std::move(path));
}

AssetNode AssetNode::At(size_t index) const {
  std::string path = keyPath_ + "[" + std::to_string(index) + "]";
  if (!IsArray() || index >= AsJson(node_)->size()) return AssetNode(doc_, nullptr, std::move(path));
  return AssetNode(doc_, &(*AsJson(node_))[index], std::move(path));
}

size_t AssetNode::Size() const {
  if (!IsArray() && !IsObject()) return 0;
  return AsJson(node_)->size();
}

std::vector<std::string> AssetNode::Keys() const {
  std::vector<std::string> keys;
  if (!IsObject()) return keys;
  for (auto it = AsJson(node_)->begin(); it != AsJson(node_)->end(); ++it) keys.push_back(it.key());
  return keys;
}

float AssetNode::AsFloat(float fallback) const {
  // A JSON null is present, not absent, so it goes on to be reported as the wrong kind.
  if (!node_) return fallback;
  if (!IsNumber()) {
    ReportInvalid("a number");
    return fallback;
  }
  double value = AsJson(node_)->get<double>();
  // Checked while still a double, because converting a value outside float's range is undefined;
  // 1e39 is reported instead.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
    ReportInvalid("a number in the range of a float");
    return fallback;
  }
  return static_cast<float>(value);
}

int AssetNode::AsInt(int fallback) const {
  if (!node_) return fallback;
  const Json& json = *AsJson(node_);
  if (json.is_number_integer()) {
    // Non-negative literals are parsed as unsigned, so each kind is compared in its own type.
    // 3000000000 exceeds 2147483647 and falls through to the report at the end.
    if (json.is_number_unsigned()) {
      auto value = json.get<uint64_t>();
      if (value <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(value);
    } else {
      auto value = json.get<int64_t>();
      if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
        return static_cast<int>(value);
      }
    }
  } else if (json.is_number_float()) {
    double value = json.get<double>();
    if (std::isfinite(value) && value == std::floor(value) && value >= std::numeric_limits<int>::min() &&
        value <= std::numeric_limits<int>::max()) {
      return static_cast<int>(value);
    }
  }
  ReportInvalid("a whole number");
  return fallback;
}

std::string AssetNode::AsString(std::string_view fallback) const {
  if (!node_) return std::string(fallback);
  if (!IsString()) {
    ReportInvalid("a string");
    return std::string(fallback);
  }
  return AsJson(node_)->get<std::string>();
}

bool AssetNode::AsBool(bool fallback) const {
  if (!node_) return fallback;
  const Json& json = *AsJson(node_);
  if (json.is_boolean()) return json.get<bool>();
  // 1.0 is a float to the parser, so it is reported here although AsInt would take it.
  if (json.is_number_integer()) {
    auto value = json.get<int64_t>();
    if (value == 0 || value == 1) return value == 1;
  }
  ReportInvalid("a flag (true, false, 0 or 1)");
  return fallback;
}

void AssetNode::ReportInvalid(std::string_view expected) const {
  std::string found = node_ ? ShortQuote(*AsJson(node_)) : std::string("nothing");
  Log::Error("asset \"" + FileName() + "\": \"" + keyPath_ + "\" should be " + std::string(expected) +
             ", found " + found);
}

const std::string& AssetNode::FileName() const {
  // A node without a document still has to return a reference, so this string must outlive the
  // call.
  static const std::string kNone;
  return doc_ ? doc_->fileName : kNone;
}

Asset Asset::Load(std::string_view path) {
  std::string fileName = std::string(path) + ".json";
  std::optional<std::string> text = Resources::LoadAssetText(path);
  if (!text) {
    Asset empty;
    empty.fileName_ = std::move(fileName);
    return empty;  // Resources has logged why
  }
  return Parse(*text, fileName);
}

Asset Asset::Parse(std::string_view text, std::string_view fileName) {
  Asset asset;
  // Set first so that a refused text still has its name. Each early return below leaves doc_ null,
  // so Ok() is false and reads from Root() give their fallbacks.
  asset.fileName_ = std::string(fileName);
  if (text.size() > kMaxBytes) {
    Log::Error("asset \"" + asset.fileName_ + "\" is too large: " + std::to_string(text.size()) +
               " bytes, at most " + std::to_string(kMaxBytes) + " are read");
    return asset;
  }
  auto doc = std::make_shared<AssetDocument>();
  doc->fileName = asset.fileName_;
  // The callback sees the depth of every value as it is parsed; stopping there keeps a deep
  // file from reaching the recursive parts of the library (copying, printing).
  Json::parser_callback_t limitDepth = [&](int depth, Json::parse_event_t event, Json&) {
    if (depth > kMaxDepth &&
        (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start)) {
      throw TooDeep{};
    }
    return true;
  };
  try {
    doc->value = Json::parse(text.begin(), text.end(), limitDepth, /*allow_exceptions=*/true,
                             /*ignore_comments=*/true);
  } catch (const TooDeep&) {
    Log::Error("asset \"" + asset.fileName_ + "\" nests values more than " + std::to_string(kMaxDepth) +
               " deep; read as empty");
    return asset;
  } catch (const Json::parse_error& error) {
    // parse_error has to be caught ahead of its base class, because it carries the byte from which
    // the line is worked out.
    Log::Error("asset \"" + asset.fileName_ + "\" is malformed at line " +
               std::to_string(LineOfByte(text, error.byte)) + ": " + ParseFault(error.what()));
    return asset;
  } catch (const Json::exception& error) {
    // Faults without a position end up here, such as a number too large for a double.
    Log::Error("asset \"" + asset.fileName_ + "\" is malformed: " + std::string(error.what()));
    return asset;
  }
  asset.doc_ = std::move(doc);
  return asset;
}

AssetNode Asset::Root() const {
  if (!doc_) return AssetNode();
  return AssetNode(doc_, &doc_->value, "");
}

}  // namespace rf
