// "UI/UIUpdate": the update prompt with its announcement and its two answers.
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/menus/UpdateCantro.h"
#include "game/shell/UiKit.h"

namespace game {

// Registers a builder that wires each button to the component on the same root. Later and Update
// close the prompt through Answer, while Community leaves it open.
void RegisterUpdatePrompt() {
  rf::Templates::Register(UpdateCantro::kTemplatePath, [](rf::Object& root) {
    auto* prompt = root.AddComponent<UpdateCantro>();
    ui::AddDimmer(&root);
    rf::Object* frame = ui::AddPanel(&root, "Frame", {0, 0}, {760, 440})->Owner();
    rf::Label* heading =
        ui::AddLabel(frame, "Title", "New version", {0, 150}, 56, ui::Palette::kGold, true, 700);
    heading->outlineWidth = 2;
    // Created empty; UpdateCantro::Start writes the announcement into it, which is why the label
    // is handed to the component below.
    rf::Label* info = ui::AddLabel(frame, "textUpdate", "", {0, 50}, 30, ui::Palette::kText, false, 660);
    info->wrap = true;
    // Room for several wrapped lines: 120 units around y = 50 reach down to -10, clear of the
    // buttons, whose tops are at -82.
    info->size.y = 120;
    prompt->textUpdate = info;
    ui::AddButton(frame, "btnLater", "Later", {-170, -120}, {280, 76}, ui::Palette::kCalm,
                  [prompt] { prompt->ClickLater(); });
    ui::AddButton(frame, "btnUpdate", "Update", {170, -120}, {280, 76}, ui::Palette::kAction,
                  [prompt] { prompt->ClickUpdate(); });
    ui::AddButton(frame, "btnCommunity", "Community", {0, -195}, {220, 44}, ui::Palette::kPanel,
                  [prompt] { prompt->ClickFB(); });
  });
}

}  // namespace game
