/*
 * Builds the row of boost icons and switches them on and off. Create makes a dim socket and a
 * coloured disc per boost and hands the discs to the component; Active and Disable then record the
 * state in lit_ and show or hide the matching disc. Icon maps a boost type to its disc, while
 * IsActive answers from lit_ alone.
 */
#include "game/battle/UIItem.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/IconGlyph.h"
#include "game/shell/UiKit.h"

namespace game {

UIItem* UIItem::Create(rf::Object* hud, rf::Vec2 at) {
  if (!hud) return nullptr;
  rf::Object* bar = hud->CreateChild("UIItem");
  bar->SetLocalPosition(at);
  struct Icon {
    const char* name;
    const char* slot;
    Glyph glyph;
    uint32_t color;
  };
  // The capsules' colours and pictures: strength orange (a fist), shield blue, health red (a
  // heart), speed green (a boot).
  const Icon icons[] = {{"activeATK", "SlotATK", Glyph::Fist, 0xfb8c00},
                        {"activeDEF", "SlotDEF", Glyph::Shield, 0x1e88e5},
                        {"activeHP", "SlotHP", Glyph::Heart, 0xe53935},
                        {"activeSPD", "SlotSPD", Glyph::Boot, 0x43a047}};
  // Filled in the loop and handed over by position after it, so the order of icons must stay
  // attack, defence, health, speed.
  rf::Object* lit[4] = {};
  for (int i = 0; i < 4; ++i) {
    // Sockets sit 46 apart and are 38 wide, which leaves a gap of 8: x is 0, 46, 92, 138.
    rf::Vec2 p{46.0f * static_cast<float>(i), 0};
    // A dim socket stays; the lit disc over it comes and goes.
    rf::Image* socket = ui::AddImage(bar, icons[i].slot, p, {38, 38}, rf::Color{0, 0, 0, 120});
    socket->shape = rf::ImageShape::Ellipse;
    socket->raycastTarget = false;
    // The empty socket shows which boost goes there, faintly.
    ui::AddGlyph(socket->Owner(), "Hint", icons[i].glyph, {0, 0}, 24, rf::Color{255, 255, 255, 55});
    rf::Image* disc = ui::AddImage(bar, icons[i].name, p, {36, 36}, rf::Color::Rgb(icons[i].color));
    disc->shape = rf::ImageShape::Ellipse;
    disc->borderWidth = 2;
    disc->borderColor = rf::Color{255, 255, 255, 200};
    disc->raycastTarget = false;
    disc->gradient = true;
    disc->gradientBottom = rf::Color::Lerp(rf::Color::Rgb(icons[i].color), rf::Color{0, 0, 0, 255}, 0.35f);
    ui::AddGlyph(disc->Owner(), "Glyph", icons[i].glyph, {0, 0}, 26, ui::Palette::kText);
    // Discs start hidden, matching lit_, which starts all false.
    disc->Owner()->SetActive(false);
    lit[i] = disc->Owner();
  }
  auto* items = bar->AddComponent<UIItem>();
  items->activeATK = lit[0];
  items->activeDEF = lit[1];
  items->activeHP = lit[2];
  items->activeSPD = lit[3];
  return items;
}

void UIItem::Awake() {
  // Only the instance that fills the empty slot installs itself as the fight's HUD; one waking
  // while the slot is held changes nothing.
  if (!instance) {
    instance.Reset(this);
    installed_ = FightHud::Install(*this, *this);
  }
}

rf::Object* UIItem::Icon(UPGRADE_TYPE type) const {
  switch (type) {
    case UPGRADE_TYPE::ATK:
      return activeATK;
    case UPGRADE_TYPE::DEF:
      return activeDEF;
    case UPGRADE_TYPE::HP:
      return activeHP;
    case UPGRADE_TYPE::SPEED:
      return activeSPD;
    case UPGRADE_TYPE::None:
      break;
  }
  return nullptr;
}

void UIItem::Active(UPGRADE_TYPE type) {
  int i = static_cast<int>(type);
  // Types outside 1 to 4 are ignored. lit_ has five entries so that the type's number is the
  // index; entry 0 is not used.
  if (i < 1 || i > 4) return;
  lit_[static_cast<size_t>(i)] = true;
  if (rf::Object* icon = Icon(type)) icon->SetActive(true);
}

void UIItem::Disable(UPGRADE_TYPE type) {
  int i = static_cast<int>(type);
  if (i < 1 || i > 4) return;
  lit_[static_cast<size_t>(i)] = false;
  if (rf::Object* icon = Icon(type)) icon->SetActive(false);
}

bool UIItem::IsActive(UPGRADE_TYPE type) const {
  int i = static_cast<int>(type);
  return i >= 1 && i <= 4 && lit_[static_cast<size_t>(i)];
}

}  // namespace game
