#include "game/battle/UIItem.h"

#include "engine/core/Object.h"

namespace game {

void UIItem::Awake() {
  if (!instance) instance.Reset(this);
}

rf::Object* UIItem::Icon(UPGRADE_TYPE type) const {
  switch (type) {
    case UPGRADE_TYPE::ATK: return activeATK;
    case UPGRADE_TYPE::DEF: return activeDEF;
    case UPGRADE_TYPE::HP: return activeHP;
    case UPGRADE_TYPE::SPEED: return activeSPD;
    case UPGRADE_TYPE::None: break;
  }
  return nullptr;
}

void UIItem::Active(UPGRADE_TYPE type) {
  int i = static_cast<int>(type);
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
