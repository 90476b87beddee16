#pragma once
// A registration that undoes itself: a move-only handle whose destruction (or Disconnect)
// removes the callback it stands for. Components keep their connections as members, so a
// destroyed listener can never be called. An empty connection disconnects nothing.
#include <functional>
#include <utility>

namespace rf {

class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      disconnect_ = std::exchange(other.disconnect_, nullptr);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (auto disconnect = std::exchange(disconnect_, nullptr)) disconnect();
  }
  // Gives up the handle: the callback stays registered for the registry's whole life.
  void Release() { disconnect_ = nullptr; }
  bool Connected() const { return static_cast<bool>(disconnect_); }

 private:
  std::function<void()> disconnect_;
};

}  // namespace rf
