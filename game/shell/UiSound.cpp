#include "game/shell/UiSound.h"

#include <utility>

namespace game {
namespace {

UiSound::Sink& CurrentSink() {
  static UiSound::Sink sink;
  return sink;
}

}  // namespace

void UiSound::Play(std::string_view name) {
  // A copy: the sink may replace itself while it plays.
  Sink sink = CurrentSink();
  if (sink) sink(name);
}

void UiSound::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void UiSound::Reset() { CurrentSink() = nullptr; }

}  // namespace game
