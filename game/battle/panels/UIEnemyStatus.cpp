/*
 * Shows an enemy as a round avatar under one of three looks. Setup colours the avatar and falls
 * back to an initial, and SetupHero runs it first and then swaps the initial for a portrait. The
 * looks are layers that Look switches together, so no layer is left over from the previous state.
 */
#include "game/battle/panels/UIEnemyStatus.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/CharacterUI.h"
#include "game/fighter/HeroPortrait.h"
#include "game/services/QelRemote.h"
#include "game/shell/UiKit.h"

namespace game {

void UIEnemyStatus::Setup(const CharacterUI& ava) {
  // Without an avatar object, or an Image on it, only the colouring is skipped.
  if (auto* image = imgAva ? imgAva->GetComponent<rf::Image>() : nullptr) {
    image->color = ava.colorMain;
    image->borderColor = ava.colorSecond;
  }
  // "Ryu" would give "R", and an empty name gives "?".
  if (textInitial) textInitial->text = ava.Name.empty() ? "?" : ava.Name.substr(0, 1);
  // Hides a face left by an earlier SetupHero, so the icon can be reused for another enemy.
  if (portrait) portrait->Owner()->SetActive(false);
  if (textInitial) textInitial->Owner()->SetActive(true);
  Active();
}

void UIEnemyStatus::SetupHero(CharacterID id, const CharacterUI& ava) {
  Setup(ava);
  // Without a portrait, the initial that Setup has just shown stays as the avatar.
  if (!portrait) return;
  // The enemies of a campaign come back undead when the remote switch says so.
  portrait->SetHero(id, true, QelRemote::ShowZombie);
  portrait->backdrop = ava.colorSecond;
  portrait->Owner()->SetActive(true);
  if (textInitial) textInitial->Owner()->SetActive(false);
}

void UIEnemyStatus::Active() { Look(false, true, false); }
void UIEnemyStatus::Current() { Look(true, false, false); }
// The waiting frame stays on beneath the defeated layer, whose shade has the same 80 units across.
void UIEnemyStatus::Disable() { Look(false, true, true); }

void UIEnemyStatus::Look(bool current, bool active, bool disable) {
  if (rectCurrent) rectCurrent->SetActive(current);
  if (rectActive) rectActive->SetActive(active);
  if (rectDisable) rectDisable->SetActive(disable);
}

void UIEnemyStatus::RegisterTemplate() {
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    auto* status = root.AddComponent<UIEnemyStatus>();
    // Current: a gold ring that stands out; waiting: a plain dark frame.
    status->rectCurrent = root.CreateChild("rectCurrent");
    // The avatar is 66 across, so this ring shows 13 units around it, against 7 for the waiting
    // frame.
    rf::Image* ring = ui::PutImage(status->rectCurrent, {92, 92}, ui::Palette::kGold);
    ring->shape = rf::ImageShape::Ellipse;
    ring->raycastTarget = false;
    status->rectActive = root.CreateChild("rectActive");
    rf::Image* frame = ui::PutImage(status->rectActive, {80, 80}, ui::Palette::kPanel);
    frame->shape = rf::ImageShape::Ellipse;
    frame->borderWidth = 4;
    frame->borderColor = ui::Palette::kTextDim;
    frame->raycastTarget = false;
    status->imgAva = root.CreateChild("imgAva");
    rf::Image* avatar = ui::PutImage(status->imgAva, {66, 66}, rf::Color{200, 200, 210, 255});
    avatar->shape = rf::ImageShape::Ellipse;
    avatar->borderWidth = 4;
    avatar->raycastTarget = false;
    status->textInitial =
        ui::AddLabel(status->imgAva, "textInitial", "?", {0, 0}, 34, ui::Palette::kText, true, 66);
    status->textInitial->outlineWidth = 3;
    rf::Object* face = status->imgAva->CreateChild("Portrait");
    status->portrait = face->AddComponent<HeroPortrait>();
    status->portrait->size = {60, 60};
    face->SetActive(false);
    // Defeated: the face darkened and struck through.
    status->rectDisable = root.CreateChild("rectDisable");
    rf::Image* shade = ui::PutImage(status->rectDisable, {80, 80}, rf::Color{0, 0, 0, 150});
    shade->shape = rf::ImageShape::Ellipse;
    shade->raycastTarget = false;
    // Two bars turned 45 degrees either way form the cross.
    for (float angle : {45.0f, -45.0f}) {
      rf::Image* bar = ui::AddImage(status->rectDisable, "Cross", {0, 0}, {84, 12}, ui::Palette::kAction, 6);
      bar->Owner()->SetLocalRotation(angle);
      bar->raycastTarget = false;
    }
    // Picks a look at build time, since the layers are created without one being chosen.
    status->Active();
  });
}

}  // namespace game
