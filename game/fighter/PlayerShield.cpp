/*
 * Shows or hides the bubble by switching its whole object, and registers the template it is built
 * from. The component goes inactive with its sprite, so whoever hides the bubble must keep a
 * pointer to it to show it again.
 */
#include "game/fighter/PlayerShield.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/ShapeRenderer.h"

namespace game {

void PlayerShield::ActiveShield(bool status) { Owner()->SetActive(status); }

bool PlayerShield::IsShown() const { return Owner()->ActiveSelf(); }

void PlayerShield::RegisterTemplate() {
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    root.AddComponent<PlayerShield>();
    // A pale bubble around the torso, in front of the fighter.
    auto* glow = root.AddComponent<rf::ShapeRenderer>();
    glow->shape = rf::ShapeKind::Circle;
    glow->size = {4.6f, 4.6f};
    glow->color = rf::Color::Rgb(0x7fd6ff, 70);
    glow->outlineWidth = 0.08f;
    glow->outlineColor = rf::Color::Rgb(0xbfeeff, 200);
    glow->sortingLayer = "Effects";
  });
}

}  // namespace game
