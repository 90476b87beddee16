#include "game/battle/ItemManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "game/battle/CapsuleFence.h"
#include "game/battle/INFOGAME.h"
#include "game/battle/TemScript.h"
#include "game/battle/UIItem.h"
#include "game/data/Enums.h"
#include "game/data/GameData.h"
#include "game/fighter/BadLogic.h"
#include "game/fighter/PropertisContact.h"
#include "game/services/AllInOne.h"
#include "game/shell/IconGlyph.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/UiKit.h"
#include "game/skills/SlowmotionManager.h"

namespace game {
namespace {

rf::Object* AddWall(rf::Object* parent, const char* name, float x) {
  rf::Object* wall = parent->CreateChild(name);
  wall->SetPosition({x, ItemManager::kWallY});
  wall->SetLayer(TemScript::ItemWallLayer());
  // Kinematic: it follows the HUD's controls and pushes a capsule along (CapsuleFence).
  wall->AddComponent<rf::Rigidbody>()->SetBodyType(rf::RigidbodyType::Kinematic);
  wall->AddComponent<rf::BoxCollider>(rf::Vec2{2 * CapsuleFence::kWallHalf, 40});
  wall->SetActive(false);
  return wall;
}

// Outside the countdown routine: string assignment inside a coroutine frame trips a false
// -Wrestrict in this compiler.
void ShowCount(rf::Label* label, int n) {
  if (label) label->text = std::to_string(n);
}

}  // namespace

ItemManager* ItemManager::Create(rf::Scene& scene, rf::Object* hudRect) {
  if (!rf::Templates::Exists(std::string(TemScript::kPathPrefix) + "ItemHealth"))
    TemScript::RegisterTemplates();
  rf::Object* root = scene.CreateObject("ItemManager");
  rf::Object* marker = root->CreateChild("PosStart");
  rf::Object* left = AddWall(root, "WallLeft", -kWallX);
  rf::Object* right = AddWall(root, "WallRight", kWallX);
  UIItem* bar = nullptr;
  std::array<rf::Button*, 4> buttons{};
  rf::Label* countText = nullptr;
  rf::Object* panel = nullptr;
  auto* fence = root->AddComponent<CapsuleFence>();
  fence->wallLeft.Reset(left);
  fence->wallRight.Reset(right);
  fence->arenaX = kWallX;
  // The component goes on last, so it wakes with everything it points at in place.
  auto* manager = root->AddComponent<ItemManager>();
  if (hudRect) {
    bar = UIItem::Create(hudRect);
    rf::Object* column = hudRect->CreateChild("ItemButtons");
    column->SetLocalPosition({575, 190});
    struct Entry {
      const char* name;
      Glyph glyph;
      uint32_t color;
      void (ItemManager::*action)();
    };
    const Entry entries[4] = {
        {"btnItemATK", Glyph::Fist, 0xfb8c00, &ItemManager::WatchVideoGetATKItems},
        {"btnItemHP", Glyph::Heart, 0xe53935, &ItemManager::WatchVideoGetHPItems},
        {"btnItemSP", Glyph::Boot, 0x43a047, &ItemManager::WatchVideoGetSPItems},
        {"btnItemDEF", Glyph::Shield, 0x1e88e5, &ItemManager::WatchVideoGetDEFItems},
    };
    rf::Ref<ItemManager> self(manager);
    for (int i = 0; i < 4; ++i) {
      auto action = entries[i].action;
      rf::Button* b = ui::AddButton(column, entries[i].name, "", {0, -68.0f * static_cast<float>(i)},
                                    {86, 60}, rf::Color::Rgb(entries[i].color), [self, action] {
                                      if (self) (self.Get()->*action)();
                                    });
      // What the capsule gives, a plus beside it, and a play mark on a dark badge: it costs a video.
      ui::AddGlyph(b->Owner(), "Glyph", entries[i].glyph, {4, -3}, 36, ui::Palette::kText);
      ui::AddLabel(b->Owner(), "Plus", "+", {-29, 2}, 30, ui::Palette::kText, true, 22)->outlineWidth = 2;
      rf::Image* badge = ui::AddImage(b->Owner(), "Video", {31, 18}, {22, 22}, rf::Color{20, 20, 30, 200});
      badge->shape = rf::ImageShape::Ellipse;
      badge->raycastTarget = false;
      ui::AddGlyph(badge->Owner(), "Play", Glyph::Play, {1, 0}, 14, ui::Palette::kText);
      b->interactable = false;
      buttons[static_cast<size_t>(i)] = b;
    }
    panel = hudRect->CreateChild("PanelCountDown");
    ui::AddImage(panel, "Dim", {0, 0}, {2400, 1400}, ui::Palette::kDim);
    ui::AddImage(panel, "Disc", {0, 20}, {200, 200}, ui::Palette::kPanel)->shape = rf::ImageShape::Ellipse;
    countText = ui::AddLabel(panel, "txtCountDown", "3", {0, 20}, 120, ui::Palette::kGold, true, 200);
    ui::AddLabel(panel, "Caption", "Get ready", {0, -110}, 34, ui::Palette::kText, true, 400);
    // The count is not paused over: the back key waits for it like the covered pause button.
    panel->AddComponent<rf::BackHandler>()->action = [] {};
    panel->SetActive(false);
  }
  manager->posStart = marker;
  manager->wallLeft = left;
  manager->wallRight = right;
  manager->uiItem = bar;
  manager->btnItems = buttons;
  manager->txtCountDown = countText;
  manager->PanelCountDown = panel;
  return manager;
}

void ItemManager::Awake() {
  if (!instance_) instance_.Reset(this);
  RefillBag();
}

void ItemManager::RefillBag() {
  listID.clear();
  for (int i = 0; i < 10; ++i) listID.push_back(i);
}

void ItemManager::Start() {
  boosterHP = boosterDEF = boosterATK = boosterSP = 0;
  countdown = 3;
  if (!uiItem) uiItem = UIItem::Instance();
  ChooseItemSpawn();
  bReady = false;
  rf::Ref<ItemManager> self(this);
  onHealthLower_ = EventDispatcher::Listen(EventID::HealthLower, [self](const EventParam&) {
    if (!self) return;
    ItemManager* me = self.Get();
    // Once: the free capsule now waits for the battle clock.
    me->onHealthLower_.Disconnect();
    me->watching_ = true;
  });
  ActiveAllPropertis();
  if (PropertisContact* contact = PropertisContact::Instance()) {
    onDisableUIItem_ = contact->RigisterDisableUIItem([self](TypeItem type) {
      if (self) self->DisablePropertis(type);
    });
  }
  RefreshButtons();
}

void ItemManager::OnDestroy() {
  // A paused countdown must not outlive the battle.
  if (counting_) BadLogic::UNPAUSE(PauseHolder::Countdown);
}

void ItemManager::ActiveAllPropertis() {
  bUPs[0] = GameData::GetBeforeUP(UPGRADE_TYPE::ATK);
  bUPs[1] = GameData::GetBeforeUP(UPGRADE_TYPE::SPEED);
  if (!uiItem) return;
  for (UPGRADE_TYPE t : {UPGRADE_TYPE::ATK, UPGRADE_TYPE::DEF, UPGRADE_TYPE::SPEED, UPGRADE_TYPE::HP}) {
    if (GameData::GetBeforeUP(t)) uiItem->Active(t);
  }
}

void ItemManager::DisablePropertis(TypeItem type) {
  if (!uiItem) return;
  if (type == TypeItem::STRENGTH && !bUPs[0]) uiItem->Disable(UPGRADE_TYPE::ATK);
  if (type == TypeItem::SPEED && !bUPs[1]) uiItem->Disable(UPGRADE_TYPE::SPEED);
}

void ItemManager::OnReadyFight() {
  fightReady_ = true;
  RefreshButtons();
}

int ItemManager::VideoCount(TypeItem type) const {
  switch (type) {
    case TypeItem::HEALTH:
      return boosterHP;
    case TypeItem::SHIELD:
      return boosterDEF;
    case TypeItem::STRENGTH:
      return boosterATK;
    case TypeItem::SPEED:
      return boosterSP;
    case TypeItem::None:
      break;
  }
  return 0;
}

bool ItemManager::BattleDecided() {
  INFOGAME* end = INFOGAME::Instance();
  return end && end->bEnd;
}

bool ItemManager::VideoOffered(TypeItem type) const {
  // Only into a running fight: a video paid under another panel would end that panel's pause,
  // and after the end of the battle a capsule is of no use.
  return fightReady_ && !counting_ && !countOwed_ && !BadLogic::bPause && !BattleDecided() &&
         VideoCount(type) < kMaxVideoPerKind;
}

void ItemManager::RefreshButtons() {
  const TypeItem kinds[4] = {TypeItem::STRENGTH, TypeItem::HEALTH, TypeItem::SPEED, TypeItem::SHIELD};
  for (int i = 0; i < 4; ++i) {
    if (rf::Button* b = btnItems[static_cast<size_t>(i)]) b->interactable = VideoOffered(kinds[i]);
  }
}

TypeItem ItemManager::KindOfDraw(int n) const {
  if (n <= numberHP - 1) return TypeItem::HEALTH;
  if (n <= numberHP - 1 + numberShield) return TypeItem::SHIELD;
  if (n <= numberHP - 1 + numberShield + numberSpeed) return TypeItem::SPEED;
  return TypeItem::STRENGTH;
}

int ItemManager::SlotOf(TypeItem type) {
  switch (type) {
    case TypeItem::HEALTH:
      return 0;
    case TypeItem::SHIELD:
      return 1;
    case TypeItem::STRENGTH:
      return 2;
    case TypeItem::SPEED:
      return 3;
    case TypeItem::None:
      break;
  }
  return 0;
}

void ItemManager::ChooseItemSpawn() {
  if (listID.empty()) RefillBag();  // more presses of R than the bag holds
  int at = rf::Random::RangeInt(0, static_cast<int>(listID.size()));
  int n = listID[static_cast<size_t>(at)];
  listID.erase(listID.begin() + at);
  typeNext = KindOfDraw(n);
  indexItemSpawn = SlotOf(typeNext);
}

void ItemManager::Update() {
  // A video that paid while the fight stood still under another panel owes its count: it runs
  // once that panel has let the fight go, and not at all once the battle is decided.
  if (countOwed_ && BattleDecided()) countOwed_ = false;
  if (countOwed_ && !BadLogic::bPause) {
    countOwed_ = false;
    counting_ = true;
    StartRoutine(CountDown321());
  }
  RefreshButtons();
  if (watching_ && !freeDropped_ && SlowmotionManager::timer > fDelaySpawn) {
    bReady = true;
    freeDropped_ = true;
    watching_ = false;
    StartSpawn();
  }
  // Development shortcuts: a capsule now, the items picked again.
  if (LaunchOptions::DeveloperKeyDown("J")) StartSpawn();
  if (LaunchOptions::DeveloperKeyDown("R")) ChooseItemSpawn();
}

rf::Object* ItemManager::Player() const {
  rf::Scene* scene = Owner()->GetScene();
  return scene ? scene->FindWithTag("Player") : nullptr;
}

void ItemManager::StartSpawn() { StartSpawn(indexItemSpawn); }

void ItemManager::SpawnItem() { StartSpawn(indexItemSpawn); }

void ItemManager::StartSpawn(int num) {
  if (num < 0 || num >= static_cast<int>(listPath.size())) return;
  rf::Object* player = Player();
  rf::Scene* scene = Owner()->GetScene();
  if (!player || !scene) {
    rf::Log::Warning("ItemManager: no player's fighter to drop a capsule to");
    return;
  }
  std::string path = std::string(TemScript::kPathPrefix) + listPath[static_cast<size_t>(num)];
  rf::Object* capsule = rf::Templates::InstantiateInScene(path, *scene);
  auto* script = capsule ? capsule->GetComponent<TemScript>() : nullptr;
  if (!script) {
    rf::Log::Error("ItemManager: no capsule " + path);
    if (capsule) rf::Object::Destroy(capsule);
    return;
  }
  capsule->SetActive(false);
  if (script->rg2d) script->rg2d->SetBodyType(rf::RigidbodyType::Kinematic);
  tempScript = script;

  rf::Vec2 at = player->Position();
  bLeft = at.x < 0;
  direction = bLeft ? -1.0f : 1.0f;
  // Only the wall it flies towards stands while it falls; both once it has landed.
  if (wallLeft) wallLeft->SetActive(bLeft);
  if (wallRight) wallRight->SetActive(!bLeft);
  if (posStart) posStart->SetPosition(at);
  rf::Ref<ItemManager> self(this);
  rf::Vec2 from{std::clamp(at.x, -kWallX + 1, kWallX - 1), std::min(at.y + kDropHeight, kHighestDrop)};
  // Between the walls, which stand clear of the HUD's controls as the player sees the arena.
  std::vector<CapsuleFence::Column> columns;
  CapsuleFence::Span fence = CapsuleFence::Now(*scene, kWallX, columns);
  if (wallLeft) wallLeft->SetPosition({fence.left, kWallY});
  if (wallRight) wallRight->SetPosition({fence.right, kWallY});
  from.x = CapsuleFence::Between(fence, from.x, TemScript::kRadius);
  script->AddForce(
      {kDropForce * direction, -kDropForce}, from,
      [self] {
        if (!self) return;
        if (self->wallLeft) self->wallLeft->SetActive(true);
        if (self->wallRight) self->wallRight->SetActive(true);
      },
      [self](TypeItem type) {
        if (self) self->OnAcviteItem(type);
      });
}

void ItemManager::OnAcviteItem(TypeItem type) {
  PropertisContact* contact = PropertisContact::Instance();
  if (!uiItem) uiItem = UIItem::Instance();
  switch (type) {
    case TypeItem::HEALTH:
      if (contact) contact->RestoreHealth();
      break;
    case TypeItem::SHIELD:
      if (contact) contact->ActiveShield();
      break;
    case TypeItem::STRENGTH:
      if (uiItem) uiItem->Active(UPGRADE_TYPE::ATK);
      if (contact) contact->UpATK();
      break;
    case TypeItem::SPEED:
      if (uiItem) uiItem->Active(UPGRADE_TYPE::SPEED);
      if (contact) contact->UpSpeed();
      break;
    case TypeItem::None:
      break;
  }
}

void ItemManager::WatchVideoGetHPItems() { VideoCapsule(TypeItem::HEALTH); }
void ItemManager::WatchVideoGetDEFItems() { VideoCapsule(TypeItem::SHIELD); }
void ItemManager::WatchVideoGetATKItems() { VideoCapsule(TypeItem::STRENGTH); }
void ItemManager::WatchVideoGetSPItems() { VideoCapsule(TypeItem::SPEED); }

void ItemManager::VideoCapsule(TypeItem type) {
  // The buttons are the gate; the same limits hold for a call from code. One countdown at a
  // time: a second one would unpause the battle under the first.
  if (!VideoOffered(type)) return;
  rf::Ref<ItemManager> self(this);
  AllInOne::Instance().ShowRewardedVideo([self, type] {
    if (!self) return;
    ItemManager* me = self.Get();
    if (me->counting_ || me->countOwed_ || me->VideoCount(type) >= kMaxVideoPerKind) return;
    me->StartSpawn(SlotOf(type));
    const char* event = "";
    switch (type) {
      case TypeItem::HEALTH:
        ++me->boosterHP;
        event = "VideoGetITem_HP";
        break;
      case TypeItem::SHIELD:
        ++me->boosterDEF;
        event = "VideoGetITem_DEF";
        break;
      case TypeItem::STRENGTH:
        ++me->boosterATK;
        event = "VideoGetITem_ATK";
        break;
      case TypeItem::SPEED:
        ++me->boosterSP;
        event = "VideoGetITem_SP";
        break;
      case TypeItem::None:
        break;
    }
    rf::Analytics::Send(event);
    if (BattleDecided()) {
      // Too late for a fight: the end panels hold the game now.
    } else if (BadLogic::bPause) {
      // Paid while the player was away (the pause panel): the fight stays as that panel keeps it.
      me->countOwed_ = true;
    } else {
      me->counting_ = true;
      me->StartRoutine(me->CountDown321());
    }
    me->RefreshButtons();
  });
}

rf::Routine ItemManager::CountDown321() {
  // "CountDown321": 3, 2, 1 over three seconds of real time while the battle stands still.
  countdown = 3;
  if (PanelCountDown) {
    // Over the rest of the battle's controls, the pause button too: nothing pauses the fight
    // under the count, whose end lets it go.
    PanelCountDown->SetAsLastSibling();
    PanelCountDown->SetActive(true);
  }
  ShowCount(txtCountDown, countdown);
  BadLogic::PAUSE(PauseHolder::Countdown);
  while (countdown > 0) {
    co_await rf::WaitForSecondsRealtime{1};
    --countdown;
    if (countdown > 0) ShowCount(txtCountDown, countdown);
  }
  countdown = 3;
  BadLogic::UNPAUSE(PauseHolder::Countdown);
  if (PanelCountDown) PanelCountDown->SetActive(false);
  counting_ = false;
}

}  // namespace game
