/*
 * Edits a string from the frame's typed text and keys, and mirrors it into textComponent. Update
 * works only while focused, and leaving through Unfocus reports the text to onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"

namespace rf {

// The lead byte gives the sequence length and each following byte must look like 10xxxxxx: bytes
// 41 C3 A9 have lengths 1 and 2, so the count is 2.
int InputField::CountCodePoints(std::string_view text) {
  int count = 0;
  for (size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || i + length > text.size()) return -1;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return -1;
    }
    i += length;
    ++count;
  }
  return count;
}

void InputField::SetText(std::string_view text) {
  text_.assign(text);
  Refresh();
}

void InputField::Focus() {
  if (!IsInteractable()) return;
  focused_ = true;
  blink_ = 0;
  Refresh();
}

void InputField::Unfocus() {
  if (!focused_) return;
  focused_ = false;
  Refresh();
  onEndEdit.Invoke(text_);
}

void InputField::Update() {
  if (!focused_) return;
  const std::string& typed = Input::InputString();
  if (!typed.empty() && CountCodePoints(typed) > 0) {
    int room = characterLimit - CountCodePoints(text_);
    // Whole code points only, as many as there is room for.
    for (size_t i = 0; i < typed.size() && room > 0;) {
      auto c = static_cast<unsigned char>(typed[i]);
      size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : 4;
      // Control characters are skipped without using up room.
      if (c >= 0x20) {
        text_.append(typed, i, length);
        --room;
      }
      i += length;
    }
  }
  if (Input::GetKeyDown("Backspace") && !text_.empty()) {
    // Steps back over continuation bytes to the lead byte, so a multi-byte character goes whole.
    size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xc0) == 0x80) --cut;
    text_.erase(cut);
  }
  blink_ += Time::UnscaledDeltaTime();
  // Checked last, so text typed in this frame is part of what onEndEdit receives.
  if (Input::GetKeyDown("Return")) {
    Unfocus();
    return;
  }
  Refresh();
}

void InputField::Refresh() {
  if (!textComponent) return;
  // Shown for the first half of each second; Focus zeroes blink_ so it starts visible.
  bool caret = focused_ && std::fmod(blink_, 1.0f) < 0.5f;
  if (text_.empty() && !focused_) {
    textComponent->text = placeholder;
  } else {
    textComponent->text = text_ + (caret ? "|" : " ");
  }
}

}  // namespace rf
