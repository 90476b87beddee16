/*
 * Checks which widget a canvas point hits and how presses, releases and hovering reach buttons.
 * Most tests use two overlapping buttons, send pointer events through the input queue, and run
 * frames so that the router handles them. Others ask the router for the handler at a point
 * directly, with no frame in between, to show that its kept draw order and positions never give a
 * stale answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRouter.h"
#include "tests/engine/ui/UiTestScene.h"

namespace rf {
namespace {

class UiRouterTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // A at the centre, B overlapping its right half and drawn later (on top).
    a = MakeButton(Root("A"), {0, 0}, &clicksA);
    b = MakeButton(Root("B"), {100, 0}, &clicksB);
  }
  Button* a = nullptr;
  Button* b = nullptr;
  int clicksA = 0;
  int clicksB = 0;
  // Lies on both buttons, so the draw order decides who gets it.
  const Vec2 overlap{50, 0};
  // Left of B, so it hits A whatever the draw order is.
  const Vec2 onlyA{-80, 0};
};

TEST_F(UiRouterTest, TopmostButtonGetsThePress) {
  Tap(overlap);
  EXPECT_EQ(clicksB, 1);
  EXPECT_EQ(clicksA, 0);
  Tap(onlyA);
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, 1);
}

// What is on top of A in the overlap, and who gets a tap there.
struct CoverCase {
  std::string name;
  // Receives B, the upper button, and an empty root object made after both buttons, on which a
  // case may put a cover.
  std::function<void(Button* top, Object* scene)> arrange;
  int expectA;
  int expectB;
};

// Three outcomes are told apart. A top widget that is inactive, disabled or no raycast target lets
// the tap fall through to A. One that is hit but cannot be clicked swallows it, so nobody gets it.
// An overlay that lets rays through leaves B as the topmost button.
TEST_F(UiRouterTest, WhatCoversAButtonDecidesWhoGetsTheTap) {
  const std::vector<CoverCase> cases = {
      {"top inactive", [](Button* top, Object*) { top->Owner()->SetActive(false); }, 1, 0},
      {"top image disabled",
       [](Button* top, Object*) { top->Owner()->GetComponent<Image>()->SetEnabled(false); }, 1, 0},
      {"top image not a raycast target",
       [](Button* top, Object*) { top->Owner()->GetComponent<Image>()->raycastTarget = false; }, 1, 0},
      {"top not interactable swallows", [](Button* top, Object*) { top->interactable = false; }, 0, 0},
      {"top under a non-interactable group",
       [](Button* top, Object*) { top->Owner()->AddComponent<CanvasGroup>()->interactable = false; }, 0, 0},
      {"top button component disabled: its image still blocks",
       [](Button* top, Object*) { top->SetEnabled(false); }, 0, 0},
      {"full-screen overlay blocks",
       [](Button*, Object* overlay) {
         overlay->AddComponent<Image>()->size = {1280, 720};
       },
       0, 0},
      {"overlay that does not block raycasts",
       [](Button*, Object* overlay) {
         overlay->AddComponent<Image>()->size = {1280, 720};
         overlay->AddComponent<CanvasGroup>()->blocksRaycasts = false;
       },
       0, 1},
      {"a label on top lets the tap through",
       [](Button*, Object* overlay) {
         overlay->AddComponent<Label>()->size = {1280, 720};
       },
       0, 1},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases disable or cover things for good, so each one starts from an empty scene and makes
    // its own buttons.
    ResetAll();
    clicksA = clicksB = 0;
    a = MakeButton(Root("A"), {0, 0}, &clicksA);
    b = MakeButton(Root("B"), {100, 0}, &clicksB);
    // Made last, so whatever a case adds to it is drawn above both buttons.
    Object* overlay = Root("overlay");
    c.arrange(b, overlay);
    Tap(overlap);
    EXPECT_EQ(clicksA, c.expectA);
    EXPECT_EQ(clicksB, c.expectB);
  }
}

TEST_F(UiRouterTest, ClickNeedsTheSamePointerDownAndUpOnTheSameButton) {
  struct Step {
    PointerEventKind kind;
    Vec2 at;
  };
  struct Case {
    std::string name;
    // The outer list is frames, the inner one the events queued before that frame; an empty inner
    // list is a frame with the pointer held still.
    std::vector<std::vector<Step>> frames;  // events per frame
    int expectA;
    int expectB;
  };
  // Right of A's area, so it hits B alone.
  const Vec2 onlyB{180, 0};
  const Vec2 nothing{500, 300};
  const std::vector<Case> cases = {
      {"down on A, up on B", {{{PointerEventKind::Down, onlyA}}, {{PointerEventKind::Up, onlyB}}}, 0, 0},
      {"down on nothing, up on A",
       {{{PointerEventKind::Down, nothing}}, {{PointerEventKind::Up, onlyA}}},
       0,
       0},
      {"down on A, away and back, up on A",
       {{{PointerEventKind::Down, onlyA}},
        {{PointerEventKind::Move, nothing}},
        {{PointerEventKind::Move, onlyA}},
        {{PointerEventKind::Up, onlyA}}},
       1,
       0},
      {"held for frames, then up",
       {{{PointerEventKind::Down, onlyA}}, {}, {}, {{PointerEventKind::Up, onlyA}}},
       1,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The scene is kept between cases: each one ends with an up, so no press is left over, and
    // only the counters need clearing.
    clicksA = clicksB = 0;
    for (const auto& frame : c.frames) {
      for (const Step& s : frame) {
        if (s.kind == PointerEventKind::Down) Input::QueuePointerDown(3, s.at);
        if (s.kind == PointerEventKind::Move) Input::QueuePointerMove(3, s.at);
        if (s.kind == PointerEventKind::Up) Input::QueuePointerUp(3, s.at);
      }
      Frame();
      // Frames are compared by address, since two frames may hold equal events. Before the last
      // one, which holds the up, no click may have happened.
      if (&frame != &c.frames.back()) {
        EXPECT_EQ(clicksA + clicksB, 0) << "clicked before the up";
      }
    }
    EXPECT_EQ(clicksA, c.expectA);
    EXPECT_EQ(clicksB, c.expectB);
  }
}

// The frame run while the button is inactive drops the press. Making it active again before the
// release must not bring the press back, although the release lands on the same button.
TEST_F(UiRouterTest, ButtonDeactivatedDuringThePressDoesNotClick) {
  Input::QueuePointerDown(1, onlyA);
  Frame();
  EXPECT_TRUE(a->IsPressed());
  a->Owner()->SetActive(false);
  Frame();
  a->Owner()->SetActive(true);
  Input::QueuePointerUp(1, onlyA);
  Frame();
  EXPECT_EQ(clicksA, 0);
  EXPECT_FALSE(a->IsPressed());
}

TEST_F(UiRouterTest, PressAndReleaseSignalsOnlyForInteractableButtons) {
  std::vector<std::string> events;
  a->onPress.AddListener([&] { events.push_back("press"); });
  a->onRelease.AddListener([&] { events.push_back("release"); });
  a->onClick.AddListener([&] { events.push_back("click"); });
  Input::QueuePointerDown(1, onlyA);
  Frame();
  EXPECT_TRUE(a->IsPressed());
  EXPECT_EQ(a->CurrentTint(), a->pressedColor);
  Input::QueuePointerUp(1, onlyA);
  Frame();
  // The order matters to listeners: release comes before click, both in the frame of the up.
  EXPECT_EQ(events, (std::vector<std::string>{"press", "release", "click"}));

  events.clear();
  // A button that is not interactable sends none of the three signals and shows its disabled
  // colour.
  a->interactable = false;
  Tap(onlyA);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(a->IsPressed());
  EXPECT_EQ(a->CurrentTint(), a->disabledColor);
}

TEST_F(UiRouterTest, TwoFingersPressTwoButtonsIndependently) {
  const Vec2 onlyB{180, 0};
  Input::QueuePointerDown(1, onlyA);
  Frame();
  // The second finger goes down and up within one frame while the first stays down; its click must
  // neither end nor complete the press on A.
  Input::QueuePointerDown(2, onlyB);
  Input::QueuePointerUp(2, onlyB);
  Frame();
  EXPECT_EQ(clicksB, 1);
  EXPECT_EQ(clicksA, 0);
  EXPECT_TRUE(a->IsPressed());
  Input::QueuePointerUp(1, onlyA);
  Frame();
  EXPECT_EQ(clicksA, 1);
}

// No frame runs in this test, so each answer must come from the scene as it stands at that moment.
TEST_F(UiRouterTest, RaycastsWithinOneFrameSeeChangesMadeBetweenThem) {
  EXPECT_EQ(UiRouter::HandlerAt(overlap), b);
  a->Owner()->SetAsLastSibling();  // A now drawn last, on top
  EXPECT_EQ(UiRouter::HandlerAt(overlap), a);
  a->Owner()->SetActive(false);
  EXPECT_EQ(UiRouter::HandlerAt(overlap), b);
  b->Owner()->SetLocalPosition({400, 0});  // moved: read where it is now
  // A is inactive and B has moved to x = 400, so nothing is left at x = 50.
  EXPECT_EQ(UiRouter::HandlerAt(overlap), nullptr);
  int clicks = 0;
  Button* c = MakeButton(Root("C"), {0, 0}, &clicks);
  EXPECT_EQ(UiRouter::HandlerAt(overlap), c);
  Widget* face = c->Owner()->GetComponent<Widget>();
  ASSERT_NE(face, nullptr);
  // The button component itself stays enabled, but without a widget that can be hit it is not
  // found.
  face->SetEnabled(false);  // switched off: read as the raycast goes
  EXPECT_EQ(UiRouter::HandlerAt(overlap), nullptr);
  a->Owner()->SetActive(true);  // switched on: it is in the list again
  EXPECT_EQ(UiRouter::HandlerAt(overlap), a);
  face->SetEnabled(true);
  // C was made after A became the last sibling, so C is on top again.
  EXPECT_EQ(UiRouter::HandlerAt(overlap), c);
}

// The draw order is kept from frame to frame while nothing moves in the scenes; a change of
// sorting alone (no object or component added, switched or moved) still decides at once.
struct SortingCase {
  std::string name;
  // The one change under test; it must put A above B.
  std::function<void(Image* a, Image* b)> change;
  // Prepares a starting state in which B is still on top. Cases that need none keep this empty
  // default.
  std::function<void(Image* a, Image* b)> before = [](Image*, Image*) {};
};

// The last case starts with A's layer behind B's and swaps the two by renaming the order alone,
// without touching either image.
TEST_F(UiRouterTest, ASortingChangeDecidesWhoIsOnTopAtOnce) {
  const std::vector<SortingCase> cases = {
      {"A sorts itself above",
       [](Image* a, Image*) {
         a->overrideSorting = true;
         a->orderInLayer = 1;
       }},
      {"B sorts itself below",
       [](Image*, Image* b) {
         b->overrideSorting = true;
         b->orderInLayer = -1;
       }},
      {"B moves to a layer further back",
       [](Image*, Image* b) {
         b->overrideSorting = true;
         b->sortingLayer = "Background";
       }},
      {"the layers are reordered",
       [](Image*, Image*) {
         SortingLayers::SetNames({"Background", "Default", "Effects", "UI"});
       },
       [](Image* a, Image* b) {
         a->overrideSorting = b->overrideSorting = true;
         a->sortingLayer = "Effects";
         b->sortingLayer = "Background";
         SortingLayers::SetNames({"Effects", "Default", "Background", "UI"});
       }},
  };
  for (const SortingCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* imageA = a->Owner()->GetComponent<Image>();
    auto* imageB = b->Owner()->GetComponent<Image>();
    // The same two images serve all cases, so the sorting set by the case before is undone first.
    for (Image* image : {imageA, imageB}) {
      image->overrideSorting = false;
      image->orderInLayer = 0;
      image->sortingLayer = "UI";
    }
    SortingLayers::Reset();
    c.before(imageA, imageB);
    Frame();
    // Without B on top at the start, finding A later would prove nothing.
    ASSERT_EQ(UiRouter::HandlerAt(overlap), b);
    // A second frame with nothing changed gives the router the chance to keep its draw order,
    // which the change must then overrule.
    Frame();
    c.change(imageA, imageB);
    // Asked before any frame has run, then once more after one.
    EXPECT_EQ(UiRouter::HandlerAt(overlap), a);
    Frame();
    EXPECT_EQ(UiRouter::HandlerAt(overlap), a);
  }
}

TEST_F(UiRouterTest, PressOnAChildWidgetReachesItsButton) {
  int clicks = 0;
  Object* parent = Root("Panel");
  Button* button = MakeButton(parent->CreateChild("btnPlay"), {0, -250}, &clicks);
  Object* icon = button->Owner()->CreateChild("icon");
  // Local to the button at (0, -250), so the icon's centre is at (60, -250) on the canvas, where
  // the tap goes. The icon has no handler of its own, so the hit passes up to its parent button.
  icon->SetLocalPosition({60, 0});
  AddImage(icon, {40, 40});
  Tap({60, -250});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(UiRouter::HandlerAt({60, -250}), button);
}

TEST_F(UiRouterTest, HitAreaFollowsScaleAndRotation) {
  Object* parent = Root("Scaled");
  parent->SetPosition({0, 250});
  parent->SetLocalScale({2, 2});
  Object* child = parent->CreateChild("child");
  Image* scaled = AddImage(child, {100, 50});  // 200 x 100 on the canvas
  // The scaled image spans x -100 to 100 and y 200 to 300. At its own size it would end at x = 50
  // and y = 275 and miss this point.
  EXPECT_TRUE(scaled->ContainsCanvasPoint({90, 290}));
  EXPECT_FALSE(scaled->ContainsCanvasPoint({110, 250}));

  Object* turned = At(Root("Turned"), {-400, -200});
  turned->SetRotation(90);
  Image* image = AddImage(turned, {200, 50});  // now 50 wide, 200 tall
  EXPECT_TRUE(image->ContainsCanvasPoint({-400, -120}));
  // Turned by 90 degrees the image spans x -425 to -375. Unturned it would reach x = -300 and
  // contain this point.
  EXPECT_FALSE(image->ContainsCanvasPoint({-320, -200}));

  parent->SetLocalScale({0, 0});  // collapsed: hits nothing
  EXPECT_FALSE(scaled->ContainsCanvasPoint({0, 250}));
}

// A bot's look holds a batch over many raycasts: each answers as a raycast on its own would,
// and the places it took do not outlive it (a widget moved between two looks is seen moved).
TEST_F(UiRouterTest, RaycastsInABatchAnswerAsSingleOnesAndSeeMovesOfTheLookBefore) {
  // Rotation, uneven scale and a turned child icon make the hit areas depend on the whole chain of
  // parents, so a wrongly kept place would show.
  Object* panel = At(Root("Panel"), {-300, 120});
  panel->SetRotation(30);
  panel->SetLocalScale({1.5f, 0.75f});
  int clicks = 0;
  Button* turned = MakeButton(panel->CreateChild("btnTurned"), {-260, 140}, &clicks);
  Object* icon = turned->Owner()->CreateChild("icon");
  icon->SetLocalPosition({70, 10});
  icon->SetLocalRotation(-45);
  AddImage(icon, {60, 40});
  Button* flat = MakeButton(Root("Flat"), {260, -180}, &clicks);
  Object* gone = At(Root("Gone"), {0, -200});
  // Zero width: this large image must hit nothing, in a batch or outside one.
  gone->SetLocalScale({0, 1});
  AddImage(gone, {400, 400});
  std::vector<Vec2> points;
  // Covers the 1280 x 720 canvas with 56 columns of 38 points, 2128 in all.
  for (float x = -640; x <= 640; x += 23) {
    for (float y = -360; y <= 360; y += 19) points.push_back({x, y});
  }
  auto single = [&] {
    std::vector<Component*> found;
    for (Vec2 p : points) found.push_back(UiRouter::HandlerAt(p));
    return found;
  };
  auto batched = [&] {
    // The batch lasts until this lambda returns, so it spans all the raycasts made by the call
    // below.
    UiRouter::Batch look;
    return single();
  };
  std::vector<Component*> before = single();
  EXPECT_EQ(batched(), before);
  // Both buttons must be hit somewhere; otherwise the comparison above could pass on empty answers
  // alone.
  EXPECT_NE(std::count(before.begin(), before.end(), turned), 0);
  EXPECT_NE(std::count(before.begin(), before.end(), flat), 0);

  Frame();
  // Moved after the frame, with no other frame before the next raycasts.
  panel->SetLocalRotation(-60);
  flat->Owner()->SetLocalPosition({-260, 180});
  std::vector<Component*> after = single();
  // Shows that the moves did change some answers, so a batch that reused old places would fail the
  // next check.
  EXPECT_NE(after, before);
  EXPECT_EQ(batched(), after);
}

TEST_F(UiRouterTest, MouseHoverHighlightsButNeverClicks) {
  // The mouse moves with no button down, which is enough to hover and tint the button.
  Input::QueuePointerMove(Input::kMouseId, onlyA, true);
  Frame();
  EXPECT_TRUE(a->IsHovered());
  EXPECT_EQ(a->CurrentTint(), a->highlightedColor);
  Input::QueuePointerMove(Input::kMouseId, {600, 340}, true);
  Frame();
  EXPECT_FALSE(a->IsHovered());
  EXPECT_EQ(clicksA, 0);
  // A touch moving over a button does not hover it.
  Input::QueuePointerDown(5, {600, 340});
  // The touch went down on empty canvas and only then slid onto A.
  Input::QueuePointerMove(5, onlyA);
  Frame();
  EXPECT_FALSE(a->IsHovered());
}

}  // namespace
}  // namespace rf
