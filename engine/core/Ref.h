#pragma once
// Non-owning handles to engine objects. A handle to something destroyed reads as empty; it
// never dangles. Objects and components carry a life token that dies with them.
//
// Objects live on the main thread only, so reading a handle needs no lock of the token: while
// the handle's weak count keeps the token's memory, a plain look at its use count and its flag
// says whether the target is still there (a handle is read far more often than it is set).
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
    life_ = token_.lock().get();
  }
  T* Get() const { return life_ && !token_.expired() && life_->alive ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<LifeToken> token_;
  const LifeToken* life_ = nullptr;  // the token's memory, kept by token_
};

}  // namespace rf
