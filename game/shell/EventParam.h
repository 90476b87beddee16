#pragma once
// The one untyped argument of a bus post: nothing, a text, a flag or a scene object.
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class EventParam {
 public:
  EventParam() = default;
  EventParam(std::string text) : value_(std::move(text)) {}
  EventParam(const char* text) : value_(std::string(text)) {}
  EventParam(bool flag) : value_(flag) {}
  EventParam(rf::Object* object) : value_(rf::Ref<rf::Object>(object)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  // The text payload, "" when the payload is not a text.
  const std::string& Text() const;
  bool Flag() const;
  rf::Object* ObjectValue() const;
  // The payload as the trace writes it; nullopt for none.
  std::optional<std::string> ToTraceText() const;

 private:
  std::variant<std::monostate, std::string, bool, rf::Ref<rf::Object>> value_;
};

}  // namespace game
