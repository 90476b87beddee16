#pragma once
// A clean engine and UI for each test, and small builders of widgets in the persistent scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/GameFrame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiRouter.h"

namespace rf::testing {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAll(); }
  void TearDown() override { ResetAll(); }
  static void ResetAll() {
    Engine::Reset();
    Input::Reset();
    UiRouter::Reset();
    Screen::SetSize(1280, 720);
  }

  Object* Root(std::string name) { return SceneManager::Persistent().CreateObject(std::move(name)); }
  Object* At(Object* object, Vec2 position) {
    object->SetPosition(position);
    return object;
  }
  Image* AddImage(Object* object, Vec2 size) {
    Image* image = object->AddComponent<Image>();
    image->size = size;
    return image;
  }
  // A 200 x 100 button with an image, counting its clicks in `clicks`.
  Button* MakeButton(Object* object, Vec2 position, int* clicks) {
    At(object, position);
    AddImage(object, {200, 100});
    Button* button = object->AddComponent<Button>();
    if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }
  // One frame as the front ends run it: input, UI routing, then the engine.
  void Frame() { GameFrame::Run(1.0 / 60.0); }
  void Tap(Vec2 at, int pointer = 7) {
    Input::QueuePointerDown(pointer, at);
    Input::QueuePointerUp(pointer, at);
    Frame();
  }
};

}  // namespace rf::testing
