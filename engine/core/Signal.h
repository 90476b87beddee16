#pragma once
// A list of listeners called in the order they were added (a button's onClick, a slider's
// onValueChanged). A listener removed while the signal runs is not called after its removal;
// one added while it runs waits for the next time. Connect returns a scoped connection that
// removes the listener when it goes; it is safe to outlive the signal.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"

namespace rf {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() : state_(std::make_shared<State>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    auto entry = std::make_shared<Entry>();
    entry->id = ++state_->lastId;
    entry->listener = std::move(listener);
    state_->entries.push_back(std::move(entry));
    return state_->lastId;
  }
  // The listener stays until the returned connection is destroyed or disconnected.
  [[nodiscard]] Connection Connect(Listener listener) {
    int id = AddListener(std::move(listener));
    std::weak_ptr<State> weak = state_;
    return Connection([weak, id] {
      if (auto state = weak.lock()) Remove(*state, id);
    });
  }
  // A signal of one listener at a time: removes every listener, then connects this one. The
  // connection of a replaced listener no longer removes anything.
  [[nodiscard]] Connection ConnectReplacing(Listener listener) {
    RemoveAllListeners();
    return Connect(std::move(listener));
  }
  void RemoveListener(int id) { Remove(*state_, id); }
  void RemoveAllListeners() {
    for (auto& entry : state_->entries) entry->removed = true;
    state_->entries.clear();
  }
  int ListenerCount() const { return static_cast<int>(state_->entries.size()); }

  void Invoke(Args... args) const {
    std::vector<std::shared_ptr<Entry>> snapshot = state_->entries;
    for (const auto& entry : snapshot) {
      if (!entry->removed && entry->listener) entry->listener(args...);
    }
  }

 private:
  struct Entry {
    int id = 0;
    bool removed = false;
    Listener listener;
  };
  struct State {
    std::vector<std::shared_ptr<Entry>> entries;
    int lastId = 0;
  };
  static void Remove(State& state, int id) {
    for (auto it = state.entries.begin(); it != state.entries.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->removed = true;
        state.entries.erase(it);
        return;
      }
    }
  }
  std::shared_ptr<State> state_;
};

}  // namespace rf
