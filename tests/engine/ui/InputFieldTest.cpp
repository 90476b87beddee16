// The one-line text field: typed UTF-8 goes in whole characters up to the limit, Backspace
// takes the last character (all its bytes), Return ends the edit.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "tests/support/FreshGameTest.h"

namespace {

class InputFieldTest : public testsupport::FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    rf::Object* o = rf::SceneManager::Persistent().CreateObject("Field");
    label = o->AddComponent<rf::Label>();
    field = o->AddComponent<rf::InputField>();
    field->textComponent = label;
    field->characterLimit = 4;
    // Keeps the text handed over at the end of the edit, to compare with what the field shows.
    field->onEndEdit.AddListener([this](const std::string& text) { ended = text; });
    Frames(1);
  }
  rf::Label* label = nullptr;
  rf::InputField* field = nullptr;
  std::string ended;
};

TEST_F(InputFieldTest, TypingFillsUpToTheLimitAndBackspaceTakesWholeCharacters) {
  rf::Input::QueueText("ab");
  Frames(1);
  EXPECT_EQ(field->Text(), "") << "not focused: typing goes nowhere";
  field->Focus();
  // Three characters in four bytes: a limit counted in bytes would already be full.
  rf::Input::QueueText("a\xc3\xa9z");  // a, e-acute, z
  Frames(1);
  // One place is left of four, so x goes in and y and z are dropped.
  rf::Input::QueueText("xyz");
  Frames(1);
  EXPECT_EQ(field->Text(), "a\xc3\xa9zx") << "four characters at most";
  rf::Input::QueueKeyDown("Backspace");
  Frames(1);
  // A key-down while the key is held is no new press, so each further Backspace needs a key-up
  // first.
  rf::Input::QueueKeyUp("Backspace");
  rf::Input::QueueKeyDown("Backspace");
  Frames(1);
  rf::Input::QueueKeyUp("Backspace");
  rf::Input::QueueKeyDown("Backspace");
  Frames(1);
  // Three presses took x, z and then both bytes of the e-acute.
  EXPECT_EQ(field->Text(), "a");
  rf::Input::QueueKeyDown("Return");
  Frames(1);
  EXPECT_FALSE(field->Focused());
  EXPECT_EQ(ended, "a");
}

TEST_F(InputFieldTest, CountsCodePointsAndRefusesBrokenUtf8) {
  EXPECT_EQ(rf::InputField::CountCodePoints("abc"), 3);
  // A three-byte character and an exclamation mark make two code points.
  EXPECT_EQ(rf::InputField::CountCodePoints("\xe2\x82\xac!"), 2);
  // The three-byte character lacks its last byte, so the whole string is refused with -1.
  EXPECT_EQ(rf::InputField::CountCodePoints("\xe2\x82"), -1);
  // The byte 0xFF occurs nowhere in valid UTF-8.
  EXPECT_EQ(rf::InputField::CountCodePoints("\xff"), -1);
}

}  // namespace
