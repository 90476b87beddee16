#pragma once
// The game-wide bus. Listeners register one callback object per event and remove that same
// object; a post calls the callbacks registered when it began, in order, on the poster's stack.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Connection.h"
#include "game/shell/EventID.h"
#include "game/shell/EventParam.h"
#include "game/shell/Singleton.h"

namespace game {

// A callback object. Two callbacks are the same when they are the same object.
using EventCallback = std::shared_ptr<const std::function<void(const EventParam&)>>;

inline EventCallback MakeEventCallback(std::function<void(const EventParam&)> function) {
  return std::make_shared<const std::function<void(const EventParam&)>>(std::move(function));
}

class EventDispatcher : public Singleton<EventDispatcher> {
 public:
  static constexpr const char* kTypeName = "game::EventDispatcher";

  void RegisterListener(EventID eventID, const EventCallback& callback);
  void PostEvent(EventID eventID, const EventParam& param = {});
  void RemoveListener(EventID eventID, const EventCallback& callback);
  void ClearAllListener();
  // Whether the event has an entry (possibly with an empty list).
  bool HasEntry(EventID eventID) const { return _listeners.count(eventID) > 0; }

  // Registers the function until the returned connection goes (the form new code uses).
  [[nodiscard]] static rf::Connection Listen(EventID eventID,
                                             std::function<void(const EventParam&)> function);

  // Shortcuts that forward to the instance.
  static void Register(EventID eventID, const EventCallback& callback);
  static void Post(EventID eventID, const EventParam& param);
  static void Post(EventID eventID);

 protected:
  void OnDestroy() override;

 private:
  std::map<EventID, std::vector<EventCallback>> _listeners;
  std::vector<EventCallback> posting_;  // the callbacks of the posts under way, outermost first
};

}  // namespace game
