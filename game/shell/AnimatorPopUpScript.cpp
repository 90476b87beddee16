#include "game/shell/AnimatorPopUpScript.h"

#include <algorithm>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace game {
namespace {

constexpr const char* kShow = "show";
constexpr const char* kShowII = "showII";
constexpr const char* kHide = "hide";
constexpr const char* kHideII = "hideII";

// Fast at first, settling at the end.
float EaseOut(float t) {
  float u = 1 - t;
  return 1 - u * u * u;
}

// The buttons that leave a pop-up without a choice, by the names the panels give them, in the
// order the back key prefers them.
constexpr const char* kCloseButtons[] = {"btnClose",  "btnContine", "btnExit", "btnBack",
                                         "btnCancel", "btnLater",   "btnNO",   "btnSkip"};

rf::Button* CloseButton(rf::Object* root) {
  for (const char* name : kCloseButtons) {
    if (rf::Object* o = root->FindDescendant(name)) {
      if (auto* button = o->GetComponent<rf::Button>()) return button;
    }
  }
  return nullptr;
}

}  // namespace

void AnimatorPopUpScript::Awake() {
  if (!frame && Owner()->ChildCount() > 1) frame = Owner()->Child(1);
  if (!Panels && frame && frame->ChildCount() > 0) Panels = frame->Child(0);
  if (!group) group = Owner()->GetComponent<rf::CanvasGroup>();
  if (!group) group = Owner()->AddComponent<rf::CanvasGroup>();
}

void AnimatorPopUpScript::show(std::function<void()> cb) {
  Owner()->SetActive(true);
  // The back key closes the pop-up through its own close button; a pop-up without one keeps
  // the key from reaching what lies under it (a result panel does not pause the fight).
  if (!Owner()->GetComponent<rf::BackHandler>()) {
    auto* back = Owner()->AddComponent<rf::BackHandler>();
    back->button = CloseButton(Owner());
    if (!back->button) back->action = [] {};
  }
  callback = std::move(cb);
  Play(kShow);
}

void AnimatorPopUpScript::showII() { Play(kShowII); }

void AnimatorPopUpScript::hide(std::function<void()> cb) {
  callback = std::move(cb);
  Play(kHide);
}

void AnimatorPopUpScript::hideII() { Play(kHideII); }

bool AnimatorPopUpScript::Hiding() const {
  return anim.enabled && (anim.state == kHide || anim.state == kHideII);
}

void AnimatorPopUpScript::Play(const char* state) {
  anim.enabled = true;
  anim.state = state;
  anim.time = 0;
  // A pop-up on its way out takes no more taps: a second tap on "yes" must not pay twice.
  if (group) group->interactable = !Hiding();
  Pose(0);
}

const PopUpClip& AnimatorPopUpScript::Clip() const {
  if (anim.state == kShowII) return showIIClip;
  if (anim.state == kHide) return hideClip;
  if (anim.state == kHideII) return hideIIClip;
  return showClip;
}

void AnimatorPopUpScript::Update() {
  if (!anim.enabled) return;
  float dt = rf::Time::DeltaTime() < 1 ? rf::Time::UnscaledDeltaTime() : rf::Time::DeltaTime();
  anim.time += dt;
  const PopUpClip& clip = Clip();
  float t = clip.duration > 0 ? std::min(anim.time / clip.duration, 1.0f) : 1.0f;
  Pose(t);
  if (t >= 1) Fire(clip.endEvent);
}

void AnimatorPopUpScript::Pose(float t) {
  const PopUpClip& clip = Clip();
  float eased = EaseOut(t);
  if (frame) {
    float scale = clip.fromScale + (clip.toScale - clip.fromScale) * eased;
    frame->SetLocalScale({scale, scale});
  }
  float fadeT =
      clip.alphaDelay < 1 ? std::clamp((t - clip.alphaDelay) / (1 - clip.alphaDelay), 0.0f, 1.0f) : 0;
  if (group) group->alpha = clip.fromAlpha + (clip.toAlpha - clip.fromAlpha) * EaseOut(fadeT);
}

void AnimatorPopUpScript::Fire(PopUpEvent event) {
  switch (event) {
    case PopUpEvent::disableAnim:
      disableAnim();
      break;
    case PopUpEvent::disablePanel:
      disablePanel();
      break;
    case PopUpEvent::DESTROYGAMEOBJECT:
      DESTROYGAMEOBJECT();
      break;
    case PopUpEvent::None:
      anim.enabled = false;
      break;
  }
}

void AnimatorPopUpScript::disableAnim() {
  // The callback runs last: it may start another animation of this pop-up.
  std::function<void()> cb = std::move(callback);
  callback = nullptr;
  if (Panels) Panels->SetActive(true);
  anim.enabled = false;
  if (cb) cb();
}

void AnimatorPopUpScript::disablePanel() {
  std::function<void()> cb = std::move(callback);
  callback = nullptr;
  anim.enabled = false;
  Owner()->SetActive(false);
  if (cb) cb();
}

void AnimatorPopUpScript::DESTROYGAMEOBJECT() {
  anim.enabled = false;
  rf::Object::Destroy(Owner());
}

void AnimatorPopUpScript::disableAnimManual(bool state) { anim.enabled = state; }

}  // namespace game
