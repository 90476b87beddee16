/*
 * Reads the payload variant by type: each getter returns a neutral value when another type is
 * held, so callers need no check first.
 */
#include "game/shell/EventParam.h"

#include "engine/core/Object.h"

namespace game {

const std::string& EventParam::Text() const {
  static const std::string empty;
  const auto* text = std::get_if<std::string>(&value_);
  return text ? *text : empty;
}

bool EventParam::Flag() const {
  const auto* flag = std::get_if<bool>(&value_);
  return flag && *flag;
}

rf::Object* EventParam::ObjectValue() const {
  const auto* ref = std::get_if<rf::Ref<rf::Object>>(&value_);
  return ref ? ref->Get() : nullptr;
}

std::optional<std::string> EventParam::ToTraceText() const {
  if (IsNull()) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  if (const auto* flag = std::get_if<bool>(&value_)) return *flag ? "true" : "false";
  rf::Object* object = ObjectValue();
  // A held object reference that is empty gives the text "null", whereas a parameter without
  // payload gives nullopt.
  return object ? object->Name() : std::string("null");
}

}  // namespace game
