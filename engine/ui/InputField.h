#pragma once
// A one-line text field: a tap focuses it, typed text (UTF-8) goes in at the end, Backspace
// removes the last character, Return ends the edit. At most `characterLimit` characters
// (code points). Draws its text, or the placeholder when empty, with a caret while focused.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace rf {

class Label;

class InputField : public Component, public PointerHandler {
 public:
  Label* textComponent = nullptr;  // shows the text
  std::string placeholder;
  int characterLimit = 16;
  bool interactable = true;
  Signal<const std::string&> onEndEdit;

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  bool Focused() const { return focused_; }
  void Focus();
  void Unfocus();

  bool IsInteractable() const override { return interactable && IsActiveAndEnabled(); }
  void OnPointerClick(const PointerEventData&) override { Focus(); }

  // Code points in valid UTF-8 `text`; -1 when it is not valid UTF-8.
  static int CountCodePoints(std::string_view text);
  // Bytes of the UTF-8 sequence that starts with `lead`; 0 when `lead` cannot start one.
  static size_t SequenceLength(unsigned char lead) {
    return lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
  }

 protected:
  void Update() override;
  void OnDisable() override { focused_ = false; }

 private:
  void Refresh();
  std::string text_;
  bool focused_ = false;
  float blink_ = 0;
};

}  // namespace rf
