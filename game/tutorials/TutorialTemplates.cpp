/*
 * Builds in code the object trees of the first fight's tutorial: the four-page overlay, the
 * stick's hint bubble, the target marker and its arrow on the canvas. Register() files each
 * builder under a path, and objects are later instantiated by that path, so it has to run first;
 * TutorialManager::Init() and MyTarget::Start() both call it before they instantiate. Each builder
 * also attaches the components that drive its tree and fills in their pointers. The hands, the
 * bubble and the marker's glow get their motion from TutorialBob.
 */
#include "game/tutorials/TutorialTemplates.h"

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/UiKit.h"
#include "game/tutorials/MyTarget.h"
#include "game/tutorials/TutorialBob.h"
#include "game/tutorials/UIMyTarget.h"
#include "game/tutorials/UITutorial.h"

namespace game {
namespace {

constexpr rf::Color kSkin = rf::Color::Rgb(0xf6d5b3);
constexpr rf::Color kSkinShade = rf::Color::Rgb(0xd9a87e);
constexpr rf::Color kInk = rf::Color::Rgb(0x2a1d14);

rf::Image* Part(rf::Object* parent, const char* name, rf::Vec2 at, rf::Vec2 size, float radius,
                float degrees = 0) {
  rf::Image* image = ui::AddImage(parent, name, at, size, kSkin, radius);
  image->borderWidth = 3;
  image->borderColor = kInk;
  // The hand is drawn over things the player should touch, so none of its parts may catch the
  // touch.
  image->raycastTarget = false;
  image->Owner()->SetLocalRotation(degrees);
  return image;
}

// A page of text in a gold-edged panel, with its one button.
rf::Button* AddCard(rf::Object* page, const std::string& title, const std::string& body, const char* button,
                    const std::string& caption, rf::Vec2 at, std::function<void()> onClick) {
  rf::Object* card = ui::AddPanel(page, "Card", at, {660, 280})->Owner();
  ui::AddLabel(card, "Title", title, {0, 92}, 40, ui::Palette::kGold, true, 600)->outlineWidth = 2;
  rf::Label* text = ui::AddLabel(card, "Body", body, {0, 12}, 26, ui::Palette::kText, false, 600);
  text->wrap = true;
  // The body is centred at y 12 and 110 high, so it spans -43 to 67. The button's top edge is at
  // -92 + 36 = -56, which leaves 13 units between them; a taller box would run into the button.
  text->size = {600, 110};
  return ui::AddButton(card, button, caption, {0, -92}, {240, 72}, ui::Palette::kAction, std::move(onClick));
}

// A chevron made of two bars, pointing along local +y, its tip at `tip`.
void AddChevron(rf::Object* parent, rf::Vec2 tip, float length, float thickness, rf::Color color) {
  // This is half of cos 45°, about 0.3536. For a length of 40, h is about 14.1: each bar's centre
  // lies 14.1 to the side of the tip and 14.1 below it, so the upper ends of both bars meet at the
  // tip.
  float h = length * 0.3536f;  // half a bar's reach along each axis at 45 degrees
  for (int side : {-1, 1}) {
    rf::Image* bar = ui::AddImage(parent, side < 0 ? "ChevronL" : "ChevronR", {tip.x + side * h, tip.y - h},
                                  {thickness, length}, color, thickness / 2);
    bar->raycastTarget = false;
    // Positive angles turn counter-clockwise, so the right bar leans left and the left bar leans
    // right, both towards the tip.
    bar->Owner()->SetLocalRotation(side * 45.0f);
  }
}

void BuildOverlay(rf::Object& root) {
  auto* overlay = root.AddComponent<UITutorial>();
  const char* names[4] = {"rectStep1", "rectStep2", "rectStep3", "rectStep4"};
  // The array index is the page number, so the order of the names matters.
  for (int i = 0; i < 4; ++i) overlay->rects[static_cast<size_t>(i)] = root.CreateChild(names[i]);

  // Page 0: welcome. The dimmer also keeps the stick from being used before it is taught.
  rf::Object* p0 = overlay->rects[0];
  ui::AddDimmer(p0);
  overlay->btns[0] =
      AddCard(p0, "YOUR FIRST FIGHT",
              "Your fighter is a loose-limbed ragdoll. Fling it into the enemy: every crash hurts, "
              "and the head hurts most.",
              "btnStep1", "Next", {0, 40}, [overlay] { overlay->SkipStep1(); });

  // Page 1: the stick. Only a light veil, which lets the stick be dragged through it.
  rf::Object* p1 = overlay->rects[1];
  rf::Image* veil = ui::AddImage(p1, "Veil", {0, 0}, {4000, 2400}, rf::Color{0, 0, 0, 70});
  veil->raycastTarget = false;
  rf::Image* banner =
      ui::AddImage(p1, "Banner", {0, 210}, {600, 130}, ui::Palette::kPanel.WithAlpha(235), 24);
  banner->borderWidth = 4;
  banner->borderColor = ui::Palette::kPanelEdge;
  banner->raycastTarget = false;
  ui::AddLabel(banner->Owner(), "Title", "DRAG THE STICK TO FLY", {0, 26}, 36, ui::Palette::kGold, true, 560)
      ->outlineWidth = 2;
  ui::AddLabel(banner->Owner(), "Body", "Up lifts you, sideways carries you. Try it now.", {0, -26}, 24,
               ui::Palette::kText, false, 560);
  overlay->btns[1] = ui::AddButton(p1, "btnStep2", "Got it", {0, 60}, {200, 64}, ui::Palette::kCalm,
                                   [overlay] { overlay->SkipStep2(); });
  // The hand is drawn pointing up, and 180 degrees turns it to point down. No position is set
  // here; the overlay keeps the pointer to it.
  overlay->handJoystick = TutorialTemplates::AddHand(p1, "HandJoystick", 180);

  // Page 2: the target was reached.
  rf::Object* p2 = overlay->rects[2];
  ui::AddDimmer(p2);
  overlay->btns[2] = AddCard(p2, "WELL FLOWN!",
                             "That is all there is to moving. Your opponent is warming up across the arena.",
                             "btnStep3", "Next", {0, 40}, [overlay] { overlay->SkipStep3(); });

  // Page 3: the enemy and the swing.
  rf::Object* p3 = overlay->rects[3];
  ui::AddDimmer(p3);
  overlay->btns[3] =
      AddCard(p3, "KNOCK IT OUT",
              "Crash into the enemy to hurt it. Pick up a weapon by touching it, and tap Swing to "
              "strike with it.",
              "btnStep4", "Fight!", {0, 60}, [overlay] { overlay->SkipStep4(); });
  overlay->handSwing = TutorialTemplates::AddHand(p3, "HandSwing", 180);

  // Over every page: the way out.
  overlay->btnSkip = ui::AddButton(&root, "btnSkipTutorial", "Skip tutorial", {0, -318}, {220, 52},
                                   rf::Color::Rgb(0x4a5570), [overlay] { overlay->SkipTutorial(); });
}

void BuildJoystickHint(rf::Object& root) {
  rf::Object* art = root.CreateChild("Art");
  auto* bob = root.AddComponent<TutorialBob>();
  // TutorialBob overwrites its target's local position every frame, so the visible parts hang
  // under Art and the root stays free to be placed. An offset set on Art itself would be lost.
  bob->target = art;
  bob->direction = {0, -1};
  bob->amplitude = 10;
  rf::Image* bubble = ui::AddImage(art, "Bubble", {0, 0}, {260, 92}, ui::Palette::kGold, 26);
  bubble->gradient = true;
  bubble->gradientBottom = rf::Color::Rgb(0xd89a2b);
  bubble->borderWidth = 3;
  bubble->borderColor = kInk;
  bubble->raycastTarget = false;
  ui::AddLabel(art, "Text", "Hold and drag", {0, 14}, 30, kInk, true, 240);
  ui::AddLabel(art, "Sub", "any direction", {0, -20}, 20, rf::Color::Rgb(0x4b3520), false, 240);
  rf::Object* pointer = art->CreateChild("Pointer");
  pointer->SetLocalRotation(180);
  AddChevron(pointer, {0, 0}, 34, 10, ui::Palette::kGold);
  // The chevron's tip is its origin, so the tip lands at y -62, 16 units below the bubble's lower
  // edge at -46. Its arms reach about 24 units back up and overlap the bubble, which joins the
  // two.
  pointer->SetLocalPosition({0, -62});
}

void BuildTarget(rf::Object& root) {
  root.AddComponent<MyTarget>();
  auto add = [&root](const char* name, rf::ShapeKind kind, rf::Vec2 at, rf::Vec2 size, rf::Color color,
                     int order) {
    // The orders run from 20 for the glow to 23 for the flag, so later parts cover earlier ones.
    return rf::AddShapeChild(&root, name, kind, at, size, color, "Default", order);
  };
  // A breathing glow round a ring on a flag pole: the place to fly to.
  rf::ShapeRenderer* glow =
      add("Glow", rf::ShapeKind::Circle, {0, 0}, {3.0f, 3.0f}, ui::Palette::kGold.WithAlpha(55), 20);
  auto* breathe = root.AddComponent<TutorialBob>();
  breathe->target = glow->Owner();
  breathe->pulseScale = true;
  // The scale runs from 1 to 1.25 and back within each period: the 3.0 wide glow reaches 3.75
  // after 0.65 seconds.
  breathe->amplitude = 0.25f;
  breathe->period = 1.3f;
  rf::ShapeRenderer* ring =
      add("Ring", rf::ShapeKind::Circle, {0, 0}, {1.5f, 1.5f}, ui::Palette::kGold.WithAlpha(120), 21);
  ring->outlineWidth = 0.12f;
  ring->outlineColor = rf::Color::Rgb(0xfff3c4);
  // Centred at 1.5 with a height of 3, so the foot stands at the marker's own position, the point
  // MyTarget measures the distance to.
  add("Pole", rf::ShapeKind::Box, {0, 1.5f}, {0.14f, 3.0f}, rf::Color::Rgb(0xe8e2d0), 22);
  rf::ShapeRenderer* flag =
      add("Flag", rf::ShapeKind::Polygon, {0.07f, 2.5f}, {1, 1}, ui::Palette::kAction, 23);
  // Relative to the flag's origin at (0.07, 2.5), which is the pole's right edge. The cloth spans
  // heights 2 to 3, ending level with the pole's top, and its point reaches x 1.37.
  flag->points = {{0, 0.5f}, {0, -0.5f}, {1.3f, 0}};
}

void BuildArrow(rf::Object& root) {
  // On the right, under the enemy's bar: away from the stick's hint and from the middle of the
  // screen, where the camera keeps the fighter and the flag.
  rf::Object* pointer = root.CreateChild("Pointer");
  pointer->SetLocalPosition({430, 130});
  // MyTarget::Start() looks for this component on the root's first child, so Pointer must remain
  // the first child created.
  auto* aim = pointer->AddComponent<UIMyTarget>();
  rf::Image* disc = ui::AddImage(pointer, "Disc", {0, 0}, {112, 112}, ui::Palette::kPanel.WithAlpha(200));
  disc->shape = rf::ImageShape::Ellipse;
  disc->borderWidth = 4;
  disc->borderColor = ui::Palette::kGold;
  disc->raycastTarget = false;
  // The shaft and chevron hang under the pivot while the disc and the hint do not, so turning the
  // pivot leaves the text upright.
  rf::Object* pivot = pointer->CreateChild("Pivot");
  aim->pivot = pivot;
  ui::AddImage(pivot, "Shaft", {0, -6}, {12, 60}, ui::Palette::kGold, 6)->raycastTarget = false;
  // The tip at 36 and the shaft's lower end at -36 balance round the pivot, and both stay inside
  // the disc's radius of 56 at any angle.
  AddChevron(pivot, {0, 36}, 40, 12, ui::Palette::kGold);
  rf::Label* hint =
      ui::AddLabel(pointer, "Hint", "Fly to the flag", {0, -86}, 26, ui::Palette::kText, true, 400);
  hint->outlineWidth = 2;
}

}  // namespace

// The rotation goes on the outer object and the bob on Art inside it, so the nudge turns with the
// hand: at 180 degrees the fingertip moves 16 units down and back. The caller places the returned
// object, whose origin is the fingertip at rest.
rf::Object* TutorialTemplates::AddHand(rf::Object* parent, const char* name, float degrees) {
  rf::Object* hand = parent->CreateChild(name);
  hand->SetLocalRotation(degrees);
  rf::Object* art = hand->CreateChild("Art");
  auto* bob = hand->AddComponent<TutorialBob>();
  bob->target = art;
  bob->direction = {0, 1};
  bob->amplitude = 16;
  // Drawn with the fingertip at the origin and the hand below it: the finger, then the fist.
  Part(art, "Finger", {0, -38}, {26, 80}, 13);
  Part(art, "Palm", {8, -102}, {76, 70}, 22);
  // Three curled fingers down the side of the fist.
  for (int i = 0; i < 3; ++i) {
    // The fingers sit at y -80, -99 and -118. Each is 22 high but only 19 from the next, so they
    // overlap by 3 and their borders merge.
    Part(art, "Knuckle", {30, -80.0f - 19 * static_cast<float>(i)}, {34, 22}, 10)->color = kSkinShade;
  }
  Part(art, "Thumb", {-26, -92}, {22, 48}, 11, -30);
  rf::Image* cuff = ui::AddImage(art, "Cuff", {8, -146}, {80, 26}, ui::Palette::kCalm, 8);
  cuff->borderWidth = 3;
  cuff->borderColor = kInk;
  cuff->raycastTarget = false;
  return hand;
}

void TutorialTemplates::Register() {
  // The four templates are registered together, so finding the first one stands for all of them
  // and repeated calls do nothing.
  if (rf::Templates::Exists(kUITutorial)) return;
  rf::Templates::Register(kUITutorial, BuildOverlay);
  rf::Templates::Register(kPanelTutorial, BuildJoystickHint);
  rf::Templates::Register(kMyTarget, BuildTarget);
  rf::Templates::Register(kHUDMytarget, BuildArrow);
}

void RegisterTutorialTemplates() { TutorialTemplates::Register(); }

}  // namespace game
