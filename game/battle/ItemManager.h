#pragma once
// The battle's item capsules and buff icons: the one free capsule that falls once the player
// is in trouble, the capsules fetched by rewarded video, and the pre-battle booster icons.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/fighter/FighterEnums.h"
#include "game/shell/EventDispatcher.h"

namespace rf {
class Button;
class Label;
class Object;
class Scene;
}  // namespace rf

namespace game {

class TemScript;
class UIItem;

class ItemManager : public rf::Component {
 public:
  // Video-capsule buttons by index.
  static constexpr int kBtnATK = 0, kBtnHP = 1, kBtnSP = 2, kBtnDEF = 3;
  static constexpr int kMaxVideoPerKind = 2;
  static constexpr float kDropHeight = 6;
  static constexpr float kDropForce = 30;
  // Capsules fall from below the ceiling, whatever the player's height.
  static constexpr float kHighestDrop = 12;
  static constexpr float kWallX = 16.4f;
  static constexpr float kWallY = 3;

  // The scene's first instance; null outside a battle.
  static ItemManager* instance() { return instance_.Get(); }

  // The manager with what it needs on the scene: the drop marker, the two capsule walls
  // (inactive), and on `hudRect` (may be null) the item bar, the four video-capsule buttons
  // "btnItemATK", "btnItemHP", "btnItemSP", "btnItemDEF" (unusable until OnReadyFight) and the
  // pause countdown panel "PanelCountDown".
  static ItemManager* Create(rf::Scene& scene, rf::Object* hudRect);

  std::array<std::string, 4> listPath{"ItemHealth", "ItemShield", "ItemStrength", "ItemSpeed"};
  int numberHP = 4, numberShield = 3, numberSpeed = 2, numberATK = 1;
  std::vector<int> listID;  // the draw bag
  float fDelaySpawn = 30;   // battle-clock seconds before the free capsule may fall
  rf::Object* posStart = nullptr;
  rf::Object* wallLeft = nullptr;
  rf::Object* wallRight = nullptr;
  UIItem* uiItem = nullptr;
  std::array<rf::Button*, 4> btnItems{};  // 0 strength, 1 health, 2 speed, 3 shield
  int boosterHP = 0, boosterDEF = 0, boosterATK = 0, boosterSP = 0;
  int countdown = 3;
  rf::Label* txtCountDown = nullptr;
  rf::Object* PanelCountDown = nullptr;
  std::array<bool, 2> bUPs{};  // pre-battle ATK booster on, pre-battle SPEED booster on
  int indexItemSpawn = 0;
  TypeItem typeNext = TypeItem::None;
  TemScript* tempScript = nullptr;
  bool bReady = false;  // the free capsule's delay has passed
  float fPower = 10000, durationSpawnMin = 30, durationSpawnMax = 45, fDurationNext = 0, timerCount = 0;
  float direction = 1;
  bool bLeft = false;

  // The ready countdown ended: the video-capsule buttons become usable.
  void OnReadyFight();
  // Shows the icons of the armed pre-battle boosters.
  void ActiveAllPropertis();
  // A timed buff ended: its icon goes unless the matching pre-battle booster keeps it lit.
  void DisablePropertis(TypeItem type);
  // A capsule was picked: its effect, once.
  void OnAcviteItem(TypeItem type);
  // The four buttons: a rewarded video, then that capsule and the pause countdown.
  void WatchVideoGetHPItems();
  void WatchVideoGetDEFItems();
  void WatchVideoGetATKItems();
  void WatchVideoGetSPItems();
  // Drops the drawn capsule / the capsule of slot `num` (0 health, 1 shield, 2 strength, 3 speed).
  void StartSpawn();
  void StartSpawn(int num);
  // Drops the capsule of the drawn slot.
  void SpawnItem();
  // Draws the next free capsule's kind from the bag (refilled when empty).
  void ChooseItemSpawn();

  // Draw number 0..9 -> kind, with the weights above.
  TypeItem KindOfDraw(int n) const;
  static int SlotOf(TypeItem type);
  // Whether the free capsule has fallen / is waiting for the battle clock.
  bool FreeCapsuleDropped() const { return freeDropped_; }
  bool WatchingClock() const { return watching_; }
  bool CountingDown() const { return counting_; }
  // A video paid while the fight was paused by something else: its count waits for the fight.
  bool CountOwed() const { return countOwed_; }
  // Whether the button of `type` may offer its video now: during a running fight, between two
  // counts, under the limit per kind.
  bool VideoOffered(TypeItem type) const;
  int VideoCount(TypeItem type) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void VideoCapsule(TypeItem type);
  void RefreshButtons();
  static bool BattleDecided();
  void RefillBag();
  rf::Object* Player() const;
  rf::Routine CountDown321();

  rf::Connection onHealthLower_;
  bool watching_ = false;
  bool freeDropped_ = false;
  bool fightReady_ = false;
  bool counting_ = false;
  bool countOwed_ = false;
  static inline rf::Ref<ItemManager> instance_;
  // Registration with the scene's item switchboard.
  rf::Connection onDisableUIItem_;
};

}  // namespace game
