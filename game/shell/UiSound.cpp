#include "game/shell/UiSound.h"

#include <string>
#include <utility>

#include "engine/core/ProcessReset.h"
#include "game/shell/AudioUIManager.h"

namespace game {
namespace {

UiSound::Sink& CurrentSink() {
  static UiSound::Sink sink;
  return sink;
}

}  // namespace

void UiSound::Play(std::string_view name) {
  // A copy: the sink may replace itself while it plays.
  if (Sink sink = CurrentSink()) {
    sink(name);
    return;
  }
  if (AudioUIManager::ApplicationIsQuitting()) return;
  AudioUIManager::Instance()->Play(std::string(name));  // made on first use while not quitting
}

void UiSound::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void UiSound::Reset() { CurrentSink() = nullptr; }
static const rf::ProcessReset resetUiSound{&UiSound::Reset};

}  // namespace game
