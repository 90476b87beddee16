/*
 * Passes each event name first to the channels, in the order they were added, and then to the
 * observers; both lists live in one process-wide state built on first use.
 */
#include "engine/platform/Analytics.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"

namespace rf {
namespace {

struct AnalyticsState {
  std::vector<AnalyticsChannel*> channels;
  Signal<std::string_view> observers;
};

AnalyticsState& State() {
  static AnalyticsState state;
  return state;
}

}  // namespace

void Analytics::Send(std::string_view name) {
  AnalyticsState& state = State();
  // Walks a copy, so a channel may add or remove channels from LogEvent without breaking the loop.
  for (AnalyticsChannel* channel : std::vector(state.channels)) channel->LogEvent(name);
  state.observers.Invoke(name);
}

void Analytics::AddChannel(AnalyticsChannel* channel) { State().channels.push_back(channel); }

void Analytics::RemoveChannel(AnalyticsChannel* channel) { std::erase(State().channels, channel); }

int Analytics::ChannelCount() { return static_cast<int>(State().channels.size()); }

Connection Analytics::AddObserver(Observer observer) {
  return State().observers.Connect(std::move(observer));
}

}  // namespace rf
