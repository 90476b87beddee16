/*
 * Writes each log line to stderr, if the console settings let it through, and then hands it to the
 * registered sinks whatever those settings are. A LogCapture is such a sink, and silences the
 * console while it exists.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

#include "engine/core/Signal.h"

namespace rf {
namespace {

struct LogState {
  Signal<LogLevel, std::string_view> sinks;
  LogLevel consoleLevel = LogLevel::Info;
  bool consoleEnabled = true;
  int captures = 0;  // lines captured by a test are not printed as noise
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  if (state.consoleEnabled && state.captures == 0 && level >= state.consoleLevel) {
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  state.sinks.Invoke(level, text);  // a sink may add or remove sinks while it runs
}

// The sink stays registered only as long as the returned Connection is held, unless Release is
// called on it.
Connection Log::AddSink(Sink sink) { return State().sinks.Connect(std::move(sink)); }

void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }
void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

LogCapture::LogCapture() {
  // A count and not a flag, so captures can nest: the console speaks again when the last one ends.
  ++State().captures;
  sink_ = Log::AddSink([this](LogLevel, std::string_view text) { lines_.emplace_back(text); });
}

LogCapture::~LogCapture() {
  sink_.Disconnect();
  --State().captures;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
  int count = 0;
  for (const std::string& line : lines_) {
    if (line.find(fragment) != std::string::npos) ++count;
  }
  return count;
}

}  // namespace rf
