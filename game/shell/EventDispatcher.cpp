#include "game/shell/EventDispatcher.h"

#include <algorithm>

#include "engine/core/Trace.h"

namespace game {

std::string_view EventName(EventID id) {
  switch (id) {
    case EventID::None:
      return "None";
    case EventID::ChangeHealth:
      return "ChangeHealth";
    case EventID::SlowMotion:
      return "SlowMotion";
    case EventID::OnEndGame:
      return "OnEndGame";
    case EventID::NotEnoughCoin:
      return "NotEnoughCoin";
    case EventID::OpenDoor:
      return "OpenDoor";
    case EventID::HealthLower:
      return "HealthLower";
    case EventID::PauseButton:
      return "PauseButton";
    case EventID::TutorialPow:
      return "TutorialPow";
    case EventID::ChangeSetting:
      return "ChangeSetting";
    case EventID::RequestShop:
      return "RequestShop";
    case EventID::BreakWeapon:
      return "BreakWeapon";
    case EventID::PingWeapon:
      return "PingWeapon";
    case EventID::UpdateVip:
      return "UpdateVip";
  }
  return "";
}

void EventDispatcher::RegisterListener(EventID eventID, const EventCallback& callback) {
  // No duplicate check: a callback registered twice runs twice.
  _listeners[eventID].push_back(callback);
}

void EventDispatcher::PostEvent(EventID eventID, const EventParam& param) {
  if (rf::Trace::IsOpen()) rf::Trace::Event(EventName(eventID), param.ToTraceText());
  auto entry = _listeners.find(eventID);
  if (entry == _listeners.end()) return;
  if (entry->second.empty()) {
    _listeners.erase(entry);
    return;
  }
  // Fixed when the post starts: changes made by listeners count from the next post. The
  // snapshot goes on a stack kept from post to post (posts nest: a listener may post), each
  // post reading its own range by index.
  std::vector<EventCallback>& callbacks = posting_;
  size_t from = callbacks.size();
  callbacks.insert(callbacks.end(), entry->second.begin(), entry->second.end());
  size_t to = callbacks.size();
  // Its range goes however the post ends, a listener's exception included.
  struct Unwind {
    std::vector<EventCallback>& stack;
    size_t from;
    ~Unwind() { stack.resize(from); }
  } unwind{callbacks, from};
  for (size_t i = from; i < to; ++i) {
    EventCallback callback = callbacks[i];  // a nested post may move the stack
    if (callback && *callback) (*callback)(param);
  }
}

void EventDispatcher::RemoveListener(EventID eventID, const EventCallback& callback) {
  auto entry = _listeners.find(eventID);
  if (entry == _listeners.end()) return;
  auto& list = entry->second;
  auto last = std::find(list.rbegin(), list.rend(), callback);
  if (last != list.rend()) list.erase(std::next(last).base());
}

void EventDispatcher::ClearAllListener() { _listeners.clear(); }

void EventDispatcher::OnDestroy() {
  // Its own destruction step: a later Instance() makes a new, empty dispatcher.
  ClearAllListener();
}

void EventDispatcher::Register(EventID eventID, const EventCallback& callback) {
  if (EventDispatcher* instance = Instance()) instance->RegisterListener(eventID, callback);
}

void EventDispatcher::Post(EventID eventID, const EventParam& param) {
  if (EventDispatcher* instance = Instance()) instance->PostEvent(eventID, param);
}

rf::Connection EventDispatcher::Listen(EventID eventID, std::function<void(const EventParam&)> function) {
  EventCallback callback = MakeEventCallback(std::move(function));
  Register(eventID, callback);
  // Looks the bus up again when it disconnects: the dispatcher may have been replaced.
  return rf::Connection([eventID, callback] {
    if (HasInstance() && !ApplicationIsQuitting()) Instance()->RemoveListener(eventID, callback);
  });
}

void EventDispatcher::Post(EventID eventID) { Post(eventID, EventParam{}); }

}  // namespace game
