/*
 * Builds a round skill button with a name bubble above it and keeps both in step with the current
 * hero. Build wires the object tree once; after that SetHero hands the hero to the badge, which
 * looks the skill up again whenever it draws, and the name to the bubble's label. Taps toggle
 * bShow and the bubble's active state together, and disabling the component resets both to closed.
 */
#include "game/menus/SubPowCharacter.h"

#include "engine/core/Object.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/UiKit.h"
#include "game/skills/SkillArt.h"
#include "game/skills/SkillCatalogue.h"

namespace game {

void SkillBadge::Draw(rf::RenderDevice& device) const {
  // The smaller side sets the radius, so the disc stays round in a non-square widget: 66 by 66
  // gives 33.
  float r = std::min(size.x, size.y) / 2;
  device.FillCircle({0, 0}, r, rf::Color{12, 18, 36, 235});
  const HeroSkill* skill = SkillCatalogue::Of(hero);
  // A hero without a catalogue entry keeps the bare disc.
  if (!skill) return;
  // The pictures point down (the way most skills fall); on the badge they lean into the
  // corner, and the beams are kept short.
  SkillArt::DrawLook(device, skill->look, skill->main, skill->accent, r * 0.7f, r * 0.9f, -35, 0.4f);
}

SubPowCharacter* SubPowCharacter::Build(rf::Object* parent, rf::Vec2 at) {
  rf::Object* root = parent->CreateChild("HeroSkill");
  root->SetLocalPosition(at);
  auto* sub = root->AddComponent<SubPowCharacter>();
  rf::Button* button = ui::AddPressButton(root, "btnHeroSkill", "", {0, 0}, {78, 78}, ui::Palette::kGold,
                                          [sub] { sub->Show(); });
  if (auto* ring = button->Owner()->GetComponent<rf::Image>()) ring->shape = rf::ImageShape::Ellipse;
  rf::Object* art = button->Owner()->CreateChild("SkillBadge");
  sub->badge = art->AddComponent<SkillBadge>();
  sub->badge->size = {66, 66};
  rf::Label* caption =
      ui::AddLabel(root, "SkillCaption", "SKILL", {0, -50}, 18, ui::Palette::kGold, true, 90);
  caption->outlineWidth = 2;

  // The bubble above the badge, its tail pointing down at it.
  sub->rectSub = root->CreateChild("SkillBubble");
  // The tail's centre lands at 84 - 30 = 54; turned by 45 degrees, the 26-unit square reaches
  // about 18 lower, just over the button's top edge at 39.
  sub->rectSub->SetLocalPosition({0, 84});
  rf::Image* tail = ui::AddImage(sub->rectSub, "Tail", {0, -30}, {26, 26}, rf::Color::Rgb(0xfdf6e3));
  tail->Owner()->SetLocalRotation(45);
  tail->raycastTarget = false;
  rf::Image* body = ui::AddImage(sub->rectSub, "Body", {0, 0}, {250, 66}, rf::Color::Rgb(0xfdf6e3), 22);
  body->borderWidth = 3;
  body->borderColor = ui::Palette::kGold;
  body->raycastTarget = false;
  sub->textSub =
      ui::AddLabel(sub->rectSub, "txtSkillName", "", {0, 0}, 28, rf::Color::Rgb(0x2b1a05), true, 230);
  sub->textSub->shrinkToFit = true;
  // Matches bShow, which starts false, so the first tap opens the bubble.
  sub->rectSub->SetActive(false);
  return sub;
}

void SubPowCharacter::SetHero(CharacterID hero, const std::string& skillName) {
  if (badge) badge->hero = hero;
  SetSub(skillName);
}

void SubPowCharacter::SetSub(const std::string& s) {
  if (textSub) textSub->text = s;
}

void SubPowCharacter::Show() {
  bShow = !bShow;
  if (rectSub) rectSub->SetActive(bShow);
}

void SubPowCharacter::Hide() {
  bShow = false;
  if (rectSub) rectSub->SetActive(false);
}

void SubPowCharacter::OnDisable() { Hide(); }

}  // namespace game
