#pragma once
// Non-owning handles to engine objects. A handle to something destroyed reads as empty; it
// never dangles. Objects and components carry a life token that dies with them.
#include <memory>

namespace rf {

struct LifeToken {
  bool alive = true;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }

  void Reset(T* target = nullptr) {
    target_ = target;
    token_ = target ? target->LifeTokenPtr() : std::weak_ptr<LifeToken>{};
  }
  T* Get() const {
    auto token = token_.lock();
    return token && token->alive ? target_ : nullptr;
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<LifeToken> token_;
};

}  // namespace rf
