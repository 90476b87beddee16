/*
 * Formats trace records and appends them to one shared file, all through WriteLine, which stamps
 * the frame and real time. Open subscribes to log lines, analytics events and scene changes and
 * keeps the connections in the shared state; Close ends them before it closes the file. With no
 * file open, the writing methods have no effect.
 */
#include "engine/core/Trace.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Analytics.h"

namespace rf {
namespace {

struct TraceState {
  std::FILE* file = nullptr;
  Connection logSink;
  Connection analyticsObserver;
  Connection sceneListener;
  bool writing = false;  // a log line written while writing must not recurse
};

TraceState& Shared() {
  static TraceState state;
  return state;
}

// `fields` is pasted in as it is, so it must be finished JSON members without the outer braces,
// such as "name":"x". `kind` is not escaped either.
void WriteLine(std::string_view kind, const std::string& fields) {
  TraceState& s = Shared();
  if (!s.file || s.writing) return;
  s.writing = true;
  // A string_view need not end in a null, so the kind is printed with an explicit length.
  std::fprintf(s.file, "{\"frame\":%lld,\"t\":%.4f,\"kind\":\"%.*s\",%s}\n",
               static_cast<long long>(Time::FrameCount()), Time::RealTime(), static_cast<int>(kind.size()),
               kind.data(), fields.c_str());
  // Flushing each line keeps what was written so far if the process dies.
  std::fflush(s.file);
  s.writing = false;
}

std::string Quoted(std::string_view text) { return "\"" + Trace::Escape(text) + "\""; }

}  // namespace

bool Trace::Open(const std::string& path) {
  // Ends an earlier trace first, so its file is closed before the handle is replaced.
  Close();
  TraceState& s = Shared();
  s.file = std::fopen(path.c_str(), "w");
  // Nothing is connected yet, so a failed open leaves the trace closed with nothing to undo.
  if (!s.file) {
    Log::Error("trace file \"" + path + "\" cannot be written");
    return false;
  }
  s.logSink =
      Log::AddSink([](LogLevel, std::string_view text) { WriteLine("log", "\"text\":" + Quoted(text)); });
  s.analyticsObserver = Analytics::AddObserver([](std::string_view name) { Trace::Analytics(name); });
  s.sceneListener = SceneManager::AddListener([](const Scene& scene, std::string_view mode) {
    WriteLine("scene", "\"name\":" + Quoted(scene.Name()) + ",\"mode\":" + Quoted(mode));
  });
  return true;
}

void Trace::Close() {
  TraceState& s = Shared();
  if (!s.file) return;
  // The sources are cut off while the file is still valid; a second Close returns above.
  s.logSink.Disconnect();
  s.analyticsObserver.Disconnect();
  s.sceneListener.Disconnect();
  std::fclose(s.file);
  s.file = nullptr;
}

bool Trace::IsOpen() { return Shared().file != nullptr; }

void Trace::Event(std::string_view name, const std::optional<std::string>& payload) {
  // A missing payload is written as a bare null, an empty one as a quoted empty string.
  WriteLine("event", "\"name\":" + Quoted(name) + ",\"payload\":" + (payload ? Quoted(*payload) : "null"));
}

void Trace::Analytics(std::string_view name) { WriteLine("analytics", "\"name\":" + Quoted(name)); }

void Trace::State(std::string_view name, const std::string& payloadJson) {
  WriteLine("state", "\"name\":" + Quoted(name) + ",\"payload\":" + payloadJson);
}

std::string Trace::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
          out += buffer;
        } else {
          out += c;
        }
    }
  }
  return out;
}

}  // namespace rf
