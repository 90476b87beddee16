/*
 * Ties the menu to the additive StartGame scene, which holds the name screen and the player card.
 * StartGame notes in CacheScene::TypeStart which of the two is wanted, then loads the scene.
 * Changes made there come back through UpdateName and UpdateAvatar, whose signals make the badge
 * refresh. The badge ignores the name it is sent and reads the stored data again, so a change has
 * to be stored before it is signalled.
 */
#include "game/menus/StartGame.h"

#include <any>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/panels/UIInforPlayer.h"
#include "game/data/GameData.h"
#include "game/data/SettingData.h"
#include "game/economy/PlayerLevelManager.h"
#include "game/menus/HeroFigureView.h"
#include "game/menus/PlayerName.h"
#include "game/shell/CacheScene.h"
#include "game/shell/Manager.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/SceneName.h"
#include "game/shell/UiKit.h"

namespace game {

// A new game starts with no screen of the last one.
static const rf::ProcessReset reset{[] { StartGame::Instance.Reset(); }};

// This is a range check and not a clamp: 0 and 18 both give 1, where a clamp would turn 18 into
// 17. The stored value stays as it is, so the warning comes back at each read until a valid avatar
// is stored.
int StoredAvatar() {
  int index = GameData::IndexAvatar();
  if (index < 1 || index > 17) {
    rf::Log::Warning("IndexAvatar is " + std::to_string(index) + ", not a hero 1 ... 17: avatar 1 is shown");
    return 1;
  }
  return index;
}

HeroFigureView* AddAvatarPortrait(rf::Object* parent, const std::string& name, rf::Vec2 at, float diameter,
                                  int index) {
  rf::Image* disc = ui::AddImage(parent, name, at, {diameter, diameter}, UIInforPlayer::AvatarColor(index));
  disc->shape = rf::ImageShape::Ellipse;
  disc->gradient = true;
  disc->gradientBottom = rf::Color::Lerp(UIInforPlayer::AvatarColor(index), rf::Color::Rgb(0x000000), 0.5f);
  // The border is 5% of the diameter but at least 3: a disc of 84 gets 4.2, and below a diameter
  // of 60 the minimum takes over.
  disc->borderWidth = std::max(3.0f, diameter * 0.05f);
  disc->borderColor = ui::Palette::kPanelEdge;
  disc->raycastTarget = false;
  // The figure sits on a child of the disc. AvatarUI::Build relies on this when it takes the
  // parent of the portrait's object as the disc.
  rf::Object* face = disc->Owner()->CreateChild("Portrait");
  auto* view = face->AddComponent<HeroFigureView>();
  view->portrait = true;
  view->breathe = false;
  view->size = {diameter, diameter};
  // The scale grows with the disc, so the head fills the same share of it at any size: 84 gives
  // 57.12 pixels per unit.
  view->pixelsPerUnit = diameter * 0.68f;
  view->SetHero(static_cast<CharacterID>(std::clamp(index, 1, 17)));
  return view;
}

// ---- StartGame

void StartGame::Awake() {
  if (!Instance) Instance.Reset(this);
}

void StartGame::OnDestroy() {
  // A second StartGame that goes away must not clear the reference to the first one, hence the
  // comparison.
  if (Instance.Get() == this) Instance.Reset();
}

void StartGame::Start() {
  // The stored flag is set when a name is confirmed. While it is false, each menu start opens the
  // name screen again.
  bStartGame = SettingData::StartGame();
  if (!bStartGame) ShowRegisterName();
}

void StartGame::ShowRegisterName() {
  // Set before the load, because StartCantro::Start reads it to choose its screen. That scene also
  // hides the waiting screen shown here.
  CacheScene::TypeStart = StartTypeSetup::Register;
  Manager::Instance()->ShowWaiting();
  rf::SceneManager::LoadScene(SceneNameText(SceneName::StartGame), rf::LoadMode::Additive);
}

void StartGame::ShowInforPlayer() {
  // The name screen lives in the same scene, so this also keeps the card from opening over it, and
  // leaves TypeStart untouched.
  if (rf::SceneManager::GetSceneByName(SceneNameText(SceneName::StartGame))) return;  // already open
  CacheScene::TypeStart = StartTypeSetup::Infor;
  Manager::Instance()->ShowWaiting();
  rf::SceneManager::LoadScene(SceneNameText(SceneName::StartGame), rf::LoadMode::Additive);
}

void StartGame::UpdateName(const std::string& newName) {
  // The flag changes before the signal, so a listener that looks at it already sees the name as
  // confirmed.
  bStartGame = true;
  updateName.Invoke(newName);
}

void StartGame::UpdateAvatar() { updateAvatar.Invoke(); }

// ---- the badge

AvatarUI* AvatarUI::Build(rf::Object* parent, rf::Vec2 at) {
  rf::Button* button =
      ui::AddPressButton(parent, "btnAvatar", "", at, {300, 96}, rf::Color{8, 12, 24, 200}, nullptr);
  rf::Object* o = button->Owner();
  auto* badge = o->AddComponent<AvatarUI>();
  // Added after the button is made, since the handler needs the badge, which itself sits on the
  // button's object.
  button->onClick.AddListener([badge] {
    if (StartGame* start = badge->links.Start("AvatarUI")) start->ShowInforPlayer();
  });
  if (auto* image = o->GetComponent<rf::Image>()) image->cornerRadius = 48;
  badge->portrait = AddAvatarPortrait(o, "imgAvatar", {-100, 0}, 84, StoredAvatar());
  badge->disc = badge->portrait->Owner()->Parent()->GetComponent<rf::Image>();
  badge->txtName = ui::AddLabel(o, "txtPlayerName", "", {40, 18}, 26, ui::Palette::kText, true, 190);
  badge->txtName->alignment = rf::TextAlign::Left;
  badge->txtName->shrinkToFit = true;
  ui::AddImage(o, "ExpTrack", {40, -22}, {180, 14}, rf::Color{20, 26, 44, 255}, 7)->raycastTarget = false;
  // Same place and size as the track and created after it, so the filled part covers the track
  // from above.
  badge->imgFill = ui::AddImage(o, "imgFill", {40, -22}, {180, 14}, ui::Palette::kStamina, 7);
  badge->imgFill->raycastTarget = false;
  rf::Image* levelDisc = ui::AddImage(o, "LevelDisc", {-62, -32}, {40, 40}, ui::Palette::kGold);
  levelDisc->shape = rf::ImageShape::Ellipse;
  levelDisc->borderWidth = 2;
  levelDisc->borderColor = rf::Color::Rgb(0x6b3f0c);
  levelDisc->raycastTarget = false;
  badge->txtLevel =
      ui::AddLabel(levelDisc->Owner(), "txtPlayerLevel", "1", {0, 0}, 22, rf::Color::Rgb(0x2b1a05), true, 40);
  return badge;
}

void AvatarUI::Start() {
  // Fills the badge at once from the stored data; the listeners below report just later changes.
  Refresh();
  // Process-wide and made on first use: always there.
  level_ = PlayerLevelManager::Instance()->Listen([this](const std::any&) { Refresh(); },
                                                  [this](float progress) {
                                                    // Progress alone moves the bar, without a full
                                                    // Refresh.
                                                    if (imgFill) imgFill->fillAmount = progress;
                                                  });
  if (StartGame* start = links.Start("AvatarUI")) {
    // The handlers capture this badge, so the connections are kept as members and end with it.
    // StartGame holds one listener per signal: a second badge would take over the updates of the
    // first.
    name_ = start->ListenName([this](const std::string&) { Refresh(); });
    avatar_ = start->ListenAvatar([this] { Refresh(); });
  }
}

void AvatarUI::Refresh() {
  std::string stored = SettingData::PlayerName();
  // A stored name that breaks the rules shows mended; the store keeps what it has.
  txtName->text = PlayerName::Sanitize(stored, "UserGuest");
  // Asking for the instance would create the manager. Where none exists yet, as may be the case in
  // the first Refresh, the level comes from the stored data.
  int level = PlayerLevelManager::HasInstance() ? PlayerLevelManager::Instance()->currentLevel
                                                : GameData::PlayerLevel();
  txtLevel->text = std::to_string(level);
  imgFill->fillAmount = GameData::ProcessingLevel();
  int avatar = StoredAvatar();
  portrait->SetHero(static_cast<CharacterID>(avatar));
  if (disc) {
    // The same recipe as in AddAvatarPortrait, the lower colour halfway to black: a channel of 200
    // ends at 100. Change both together, or the disc shifts in look at the first refresh.
    disc->color = UIInforPlayer::AvatarColor(avatar);
    disc->gradientBottom = rf::Color::Lerp(disc->color, rf::Color::Rgb(0x000000), 0.5f);
  }
}

}  // namespace game
