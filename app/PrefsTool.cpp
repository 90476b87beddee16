#include "app/PrefsTool.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "app/CommandLine.h"
#include "app/ExitStatus.h"
#include "app/ProfilePath.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace app {
namespace {

constexpr int kAbsent = 1;
constexpr int kBadUsage = kExitUsage;
// The profile cannot be opened or did not take the write.
constexpr int kProfileFailed = kExitNotSaved;

constexpr const char* kUsage =
    "usage: ragfight prefs dump|get KEY|set KEY int|float|string VALUE [--profile PATH]";

const char* TypeName(rf::PrefType type) {
  switch (type) {
    case rf::PrefType::Int:
      return "int";
    case rf::PrefType::Float:
      return "float";
    case rf::PrefType::String:
      return "string";
  }
  return "?";
}

// One stored key per line: a tab, a line feed or a backslash inside a key or a value is written
// as \t, \n or \\, so every line splits into exactly three fields.
std::string Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\t':
        escaped += "\\t";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\\':
        escaped += "\\\\";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> ParseFloat(std::string_view text) {
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

int RunPrefsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> words;
  std::optional<std::string> profilePath;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i == 0 && args[i] == "prefs") continue;
    if (args[i] == "--profile") {
      if (i + 1 >= args.size()) {
        err << "prefs: --profile needs a path\n";
        return kBadUsage;
      }
      profilePath = args[++i];
      continue;
    }
    words.push_back(args[i]);
  }
  if (words.empty()) {
    err << kUsage << "\n";
    return kBadUsage;
  }
  const std::string& command = words[0];
  std::size_t expectedWords = command == "dump" ? 1 : command == "get" ? 2 : command == "set" ? 4 : 0;
  if (expectedWords == 0) {
    err << "prefs: unknown command " << QuoteArgument(command) << "; " << kUsage << "\n";
    return kBadUsage;
  }
  if (words.size() != expectedWords) {
    err << "prefs " << command << ": wrong number of arguments; " << kUsage << "\n";
    return kBadUsage;
  }

  // Check the value before touching the profile, so bad input never opens (or creates) it.
  std::optional<int> intValue;
  std::optional<float> floatValue;
  if (command == "set") {
    if (words[1].empty()) {
      err << "prefs set: the key must not be empty\n";
      return kBadUsage;
    }
    const std::string& type = words[2];
    const std::string& text = words[3];
    if (type == "int") {
      intValue = ParseInt(text);
      if (!intValue) {
        err << "prefs set: " << QuoteArgument(text) << " is not an int (a whole number from -2147483648 to "
            << "2147483647)\n";
        return kBadUsage;
      }
    } else if (type == "float") {
      floatValue = ParseFloat(text);
      if (!floatValue) {
        err << "prefs set: " << QuoteArgument(text) << " is not a finite float\n";
        return kBadUsage;
      }
    } else if (type != "string") {
      err << "prefs set: unknown type " << QuoteArgument(type) << " (int, float or string)\n";
      return kBadUsage;
    }
  }

  std::string path = profilePath ? *profilePath : DefaultProfilePath();
  std::unique_ptr<rf::PrefsStore> store;
  std::error_code ec;
  // The store's lines (a file kept aside, a newer profile) reach the console as the tool's one
  // line, not beside it.
  rf::LogCapture storeLines;
  if (command != "set" && !std::filesystem::exists(path, ec)) {
    // Reading a profile that does not exist yet: it holds no keys, and is not created.
    store = rf::PrefsStore::OpenInMemory();
  } else {
    store = rf::PrefsStore::Open(path);
  }
  if (!store) {
    err << "prefs: cannot open the profile " << path;
    if (!storeLines.Lines().empty()) err << " (" << storeLines.Lines().back() << ")";
    err << "\n";
    return kProfileFailed;
  }
  for (const std::string& line : storeLines.Lines()) err << "prefs: " << line << "\n";
  storeLines.Clear();

  if (command == "dump") {
    for (const rf::PrefEntry& entry : store->All()) {
      out << Escaped(entry.key) << '\t' << TypeName(entry.type) << '\t' << Escaped(entry.text) << '\n';
    }
    return 0;
  }
  const std::string& key = words[1];
  if (command == "get") {
    std::optional<rf::PrefEntry> entry = store->Find(key);
    if (!entry) return kAbsent;
    out << entry->text << '\n';
    return 0;
  }
  std::string expected = words[3];
  if (intValue) {
    store->SetInt(key, *intValue);
    expected = std::to_string(*intValue);
  } else if (floatValue) {
    store->SetFloat(key, *floatValue);
    char buffer[32];
    expected.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, *floatValue).ptr);
  } else {
    store->SetString(key, words[3]);
  }
  // A failed write is logged by the store; read it back so failure is never reported as success.
  std::optional<rf::PrefEntry> stored = store->Find(key);
  std::string problem = store->SaveProblem();
  if (!stored || stored->text != expected || TypeName(stored->type) != words[2] ||
      store->UnsavedWrites() > 0) {
    err << "prefs set: the profile " << path << " did not take key " << QuoteArgument(key)
        << (problem.empty() ? "" : " (" + problem + ")") << "\n";
    return kProfileFailed;
  }
  return 0;
}

}  // namespace app
