#include "engine/platform/Analytics.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace rf {
namespace {

struct AnalyticsState {
  std::vector<AnalyticsChannel*> channels;
  std::vector<std::pair<int, Analytics::Observer>> observers;
  int nextObserverId = 1;
};

AnalyticsState& State() {
  static AnalyticsState state;
  return state;
}

}  // namespace

void Analytics::Send(std::string_view name) {
  AnalyticsState& state = State();
  for (AnalyticsChannel* channel : std::vector(state.channels)) channel->LogEvent(name);
  for (auto& [id, observer] : std::vector(state.observers)) observer(name);
}

void Analytics::AddChannel(AnalyticsChannel* channel) { State().channels.push_back(channel); }

void Analytics::RemoveChannel(AnalyticsChannel* channel) { std::erase(State().channels, channel); }

int Analytics::ChannelCount() { return static_cast<int>(State().channels.size()); }

int Analytics::AddObserver(Observer observer) {
  AnalyticsState& state = State();
  int id = state.nextObserverId++;
  state.observers.emplace_back(id, std::move(observer));
  return id;
}

void Analytics::RemoveObserver(int id) {
  std::erase_if(State().observers, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace rf
