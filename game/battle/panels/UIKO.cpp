/*
 * Plays the knock-out banner once without outside calls: Start shows it, the show callback
 * schedules the hide, and disabling it destroys it.
 */
#include "game/battle/panels/UIKO.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"

namespace game {

void UIKO::Start() {
  // The hold of kShowSeconds is counted from the show callback, not from Start.
  animPop->show([this] {
    TaskUtil::Schedule(
        this, [this] { animPop->hide(); }, kShowSeconds);
  });
}

// Disabling for whatever reason ends the banner for good; another showing needs a new object from
// the template.
void UIKO::OnDisable() { rf::Object::Destroy(Owner()); }

void UIKO::RegisterTemplate() {
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    auto* ko = root.AddComponent<UIKO>();
    // The fight is over but still in view: the banner takes no taps.
    root.AddComponent<rf::CanvasGroup>()->blocksRaycasts = false;
    ko->animPop = root.AddComponent<AnimatorPopUpScript>();
    ko->animPop->showClip = {0.35f, 2.2f, 1.0f, 0.0f, 1.0f, PopUpEvent::disableAnim};
    rf::Object* band = root.CreateChild("Band");
    // Built under Band, outside the frame and content given to animPop below. Its 4000 units of
    // width make it a long strip behind the text.
    rf::Image* strip = ui::AddImage(band, "Strip", {0, 0}, {4000, 230}, rf::Color{10, 6, 20, 190});
    strip->raycastTarget = false;
    rf::Object* frame = root.CreateChild("Frame");
    rf::Object* content = frame->CreateChild("Panels");
    rf::Label* text = ui::AddLabel(content, "textKO", "K.O.", {0, 0}, 210, ui::Palette::kAction, true, 900);
    text->outlineWidth = 10;
    text->outlineColor = ui::Palette::kGold;
    text->shadowOffset = {10, -12};
    ko->animPop->frame = frame;
    ko->animPop->Panels = content;
  });
}

}  // namespace game
