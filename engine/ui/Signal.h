#pragma once
// A list of listeners called in the order they were added (a button's onClick, a slider's
// onValueChanged). A listener removed while the signal runs is not called after its removal;
// one added while it runs waits for the next time.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace rf {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    auto entry = std::make_shared<Entry>();
    entry->id = ++lastId_;
    entry->listener = std::move(listener);
    entries_.push_back(std::move(entry));
    return lastId_;
  }
  void RemoveListener(int id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->removed = true;
        entries_.erase(it);
        return;
      }
    }
  }
  void RemoveAllListeners() {
    for (auto& entry : entries_) entry->removed = true;
    entries_.clear();
  }
  int ListenerCount() const { return static_cast<int>(entries_.size()); }

  void Invoke(Args... args) const {
    std::vector<std::shared_ptr<Entry>> snapshot = entries_;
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
  std::vector<std::shared_ptr<Entry>> entries_;
  int lastId_ = 0;
};

}  // namespace rf
