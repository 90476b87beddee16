#pragma once
// Analytics events by name. Every event goes to each channel present (the game has a local
// channel that appends rows to the profile database) and to every observer (the trace writer).
#include <functional>
#include <string_view>

#include "engine/core/Connection.h"

namespace rf {

class AnalyticsChannel {
 public:
  virtual ~AnalyticsChannel() = default;
  virtual void LogEvent(std::string_view name) = 0;
};

class Analytics {
 public:
  using Observer = std::function<void(std::string_view)>;

  static void Send(std::string_view name);
  // Channels are not owned; remove one before it dies.
  static void AddChannel(AnalyticsChannel* channel);
  static void RemoveChannel(AnalyticsChannel* channel);
  static int ChannelCount();
  // The observer hears every event sent until the connection goes.
  [[nodiscard]] static Connection AddObserver(Observer observer);
};

}  // namespace rf
