#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace rf {
namespace {

struct SinkEntry {
  int id;
  Log::Sink sink;
};

struct LogState {
  std::vector<SinkEntry> sinks;
  int nextId = 1;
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
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  // Copy: a sink may add or remove sinks while it runs.
  std::vector<SinkEntry> sinks = state.sinks;
  for (SinkEntry& entry : sinks) entry.sink(level, text);
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
  int id = state.nextId++;
  state.sinks.push_back({id, std::move(sink)});
  return id;
}

void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const SinkEntry& entry) { return entry.id == id; });
}

void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }
void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

LogCapture::LogCapture() {
  ++State().captures;
  sinkId_ = Log::AddSink([this](LogLevel, std::string_view text) { lines_.emplace_back(text); });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(sinkId_);
  --State().captures;
}

int LogCapture::Count(std::string_view fragment) const {
  int count = 0;
  for (const std::string& line : lines_) {
    if (line.find(fragment) != std::string::npos) ++count;
  }
  return count;
}

}  // namespace rf
