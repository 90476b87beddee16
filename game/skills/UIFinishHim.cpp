/*
 * Registers a template whose Build makes the hint and two banners, and runs the banner's life.
 * SetUp picks the banner and either hides the hint for the tutorial or starts the timed removal.
 * The handler it returns leads to OnLastHit, which brings the hint back or destroys the whole
 * object.
 */
#include "game/skills/UIFinishHim.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/UiKit.h"

namespace game {
namespace {

// Each banner starts inactive, so neither shows until SetUp chooses one.
rf::Object* AddBanner(rf::Object& root, const char* name, const char* text, rf::Color edge) {
  rf::Object* banner = root.CreateChild(name);
  banner->SetLocalPosition({0, 150});
  rf::Image* band = ui::PutImage(banner, {760, 120}, rf::Color{10, 6, 6, 200}, 18);
  band->borderWidth = 4;
  band->borderColor = edge;
  band->raycastTarget = false;
  rf::Label* label = ui::AddLabel(banner, "Text", text, {0, 0}, 78, rf::Color::Rgb(0xff3b2f), true, 740);
  label->outlineWidth = 4;
  label->outlineColor = rf::Color{0, 0, 0, 255};
  label->shadowOffset = {4, -4};
  banner->SetActive(false);
  return banner;
}

void Build(rf::Object& root) {
  // The hint comes first: the tutorial finds it as the first child.
  rf::Object* hint = root.CreateChild("hint");
  hint->SetLocalPosition({0, 60});
  ui::AddLabel(hint, "Text", "Tap FINISH to end it in style!", {0, 0}, 30, ui::Palette::kGold, true, 900)
      ->outlineWidth = 2;
  auto* banner = root.AddComponent<UIFinishHim>();
  banner->rectHim = AddBanner(root, "rectHim", "FINISH HIM!", rf::Color::Rgb(0x3d6fb6));
  banner->rectHer = AddBanner(root, "rectHer", "FINISH HER!", rf::Color::Rgb(0xd0508a));
}

}  // namespace

// Depends on Build creating the hint before the banners; null when there are no children.
rf::Object* UIFinishHim::Hint() const {
  return Owner()->ChildCount() > 0 ? Owner()->Children().front().get() : nullptr;
}

// A true sex shows "FINISH HER!", false "FINISH HIM!". Only outside the tutorial does the removal
// timer start.
std::function<void(bool)> UIFinishHim::SetUp(bool sex, bool bTutorial) {
  if (bTutorial) {
    if (rf::Object* hint = Hint()) hint->SetActive(false);
  } else {
    removal_ = StartRoutine(RemoveLater());
  }
  if (rectHer) rectHer->SetActive(sex);
  if (rectHim) rectHim->SetActive(!sex);
  // The handler holds a reference it checks on each call, not a bare pointer, because the caller
  // may keep it longer than the banner lives.
  rf::Ref<UIFinishHim> self(this);
  return [self](bool clear) {
    if (UIFinishHim* banner = self.Get()) banner->OnLastHit(clear);
  };
}

void UIFinishHim::OnLastHit(bool clear) {
  if (!Enabled() || !Owner()->ActiveInHierarchy()) return;
  if (!clear) {
    if (rf::Object* hint = Hint()) hint->SetActive(true);
    return;
  }
  // Cancels the pending timed removal, as the object is destroyed right here.
  if (removal_) StopRoutine(removal_);
  removal_ = {};
  Off();
}

void UIFinishHim::Off() { rf::Object::Destroy(Owner()); }

rf::Routine UIFinishHim::RemoveLater() {
  co_await rf::WaitForSecondsRealtime{kRemoveSeconds};
  // The routine is finishing by itself, so its handle is cleared and can't be stopped later.
  removal_ = {};
  Off();
}

void UIFinishHim::RegisterTemplate() {
  if (!rf::Templates::Exists(kTemplatePath)) rf::Templates::Register(kTemplatePath, Build);
}

}  // namespace game
