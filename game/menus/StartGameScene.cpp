/*
 * Builds and runs the additive scene with three screens: the name entry, the player card and the
 * avatar choice. StartCantro reads CacheScene::TypeStart and opens the name entry or the card;
 * from the card the player reaches renaming and the avatar choice. Each screen gets a callback in
 * Show and runs it once it has closed: the screen opened first unloads the scene, while the two
 * opened from the card just update the card. Names and avatars are stored before the menu's
 * StartGame is told, because its badge reads them from the store.
 */
#include "game/menus/StartGameScene.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/battle/panels/UIInforPlayer.h"
#include "game/data/CharacterData.h"
#include "game/data/GameData.h"
#include "game/data/SettingData.h"
#include "game/data/TutorialData.h"
#include "game/economy/CoinManager.h"
#include "game/menus/ChampionsSelect.h"
#include "game/menus/HeroFigureView.h"
#include "game/menus/MenuArt.h"
#include "game/menus/MenuManager.h"
#include "game/menus/PlayerName.h"
#include "game/menus/StartGame.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/CacheScene.h"
#include "game/shell/Manager.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/SceneName.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"
#include "game/tutorials/MenuTutorials.h"

namespace game {

// ---- the name screen

void UiRegisterName::Start() {
  // The raw stored name is kept as the text to store when there is no input field; the field
  // itself shows the mended form.
  curName = SettingData::PlayerName();
  if (inputName) inputName->SetText(PlayerName::Sanitize(curName, "UserGuest"));
  Manager::Instance()->HideWaiting();
}

// One screen serves two modes: `reg` true is the first start (index 0 of the title and subtitle
// tables), false is the paid rename (index 1).
void UiRegisterName::Show(std::function<void()> cb, bool reg) {
  callback = std::move(cb);
  bRegister = reg;
  Owner()->SetActive(true);
  int mode = reg ? 0 : 1;
  // On a first start there is no X, so of the screen's own buttons just the OK one leads out. A
  // rename can be left without paying.
  if (btnExit) btnExit->Owner()->SetActive(!reg);
  if (textTitle) textTitle->text = TitlePrefix[mode];
  if (textSub) textSub->text = SubPrefix[mode];
  if (rectRegister) rectRegister->SetActive(reg);
  if (rectChangeName) rectChangeName->SetActive(!reg);
  if (textPrice) textPrice->text = CoinManager::Convert(kChangePrice);
  if (inputName) inputName->Focus();
  if (animPop) animPop->show();
}

// Two steps of fallback: the typed text falls back to the present name, and that one to
// "UserGuest". A rename that can't be used thus keeps the old name instead of resetting it.
void UiRegisterName::Store(const std::string& typed) {
  std::string stored = SettingData::PlayerName();
  std::string fallback = PlayerName::Sanitize(stored, "UserGuest");
  std::string name = PlayerName::Sanitize(typed, fallback);
  SettingData::SetPlayerName(name);
  // This is the flag StartGame::Start checks, so the name screen stops opening by itself from now
  // on. Both values are stored before UpdateName, since the badge refreshes from the store and not
  // from the argument.
  SettingData::SetStartGame(true);
  // The menu under the name screen follows the change; a name screen on its own has no menu.
  if (StartGame* start = StartGame::Instance.Get()) start->UpdateName(name);
}

void UiRegisterName::OnClickConfirm() {
  Store(inputName ? inputName->Text() : curName);
  Hide();
}

void UiRegisterName::ClickChangeName() {
  CoinManager* wallet = CoinManager::Instance();
  // Checked before anything is stored: with too little gold the name stays and the screen remains
  // open.
  if (!wallet || !wallet->CheckCoin(kChangePrice)) return;  // the not-enough pop-up follows
  Store(inputName ? inputName->Text() : curName);
  Hide();
  // Spending is a purchase of a negative amount. The price is the constant that was checked above
  // and that Show puts on the button.
  wallet->PurchaseCoin(-kChangePrice);
}

// The one way out for OK, rename and X alike, so the tutorial check below runs after each of them.
void UiRegisterName::Hide() {
  auto done = [this] {
    // The callback comes first; on a first start it asks for this scene to be unloaded. What
    // follows uses no member of this screen.
    if (callback) callback();
    if (!TutorialData::bCompleteFight()) {
      // The tutorial is attached to the first root of the menu scene and not to this scene, which
      // is about to go on a first start. With no menu loaded, or an empty one, no tutorial is
      // made.
      if (rf::Scene* menu = rf::SceneManager::GetSceneByName(SceneNameText(SceneName::Menu))) {
        MenuManager* home = MenuManager::Instance.Get();
        if (!menu->Roots().empty())
          TutorialFight::Create(menu->Roots().front().get(),
                                home ? home->CampaignSpot() : CampaignButtonSpot{});
      }
    }
  };
  if (animPop) {
    animPop->hide(done);
  } else {
    Owner()->SetActive(false);
    done();
  }
}

// ---- the avatar choice

std::vector<int> UIAvatarSelect::Order() {
  // Owned heroes come first, both groups in rising order: with just 1 and 4 owned the result is 1,
  // 4, 2, 3, 5 ... 17. The numbers are 1-based while Owned takes a 0-based index, hence n - 1.
  std::vector<int> owned, locked;
  for (int n = 1; n <= 17; ++n) (ChampionsSelect::Owned(n - 1) ? owned : locked).push_back(n);
  owned.insert(owned.end(), locked.begin(), locked.end());
  return owned;
}

void ButtonSelectAvatar::SetFocus(bool focus) {
  if (rectFocus) rectFocus->SetActive(focus);
  // The chosen portrait can't be pressed again, and a locked one can't be pressed at all, whatever
  // the focus.
  if (btn) btn->interactable = owned && !focus;
}

void UIAvatarSelect::Show(std::function<void()> cb) {
  callback = std::move(cb);
  Owner()->SetActive(true);
  // StoredAvatar stays within 1 ... 17, so one portrait gets the focus even if the stored number
  // is out of range.
  int current = StoredAvatar();
  for (ButtonSelectAvatar* b : buttons) b->SetFocus(b->idHero == current);
  if (anim) anim->show();
}

void UIAvatarSelect::Select(ButtonSelectAvatar* button) {
  if (!button->owned) return;  // a locked portrait is never chosen
  for (ButtonSelectAvatar* b : buttons) b->SetFocus(b == button);
  // Stored at the press and not at DONE, so there is no way to cancel. The card hears of it when
  // Hide runs the callback.
  GameData::SetIndexAvatar(button->idHero);
}

void UIAvatarSelect::Hide() {
  auto done = [this] {
    if (callback) callback();
  };
  // With an animation the callback waits for its end; without one the screen is switched off and
  // the callback runs at once.
  if (anim) {
    anim->hide(done);
  } else {
    Owner()->SetActive(false);
    done();
  }
}

// ---- the scene's controller

void StartCantro::Start() {
  // Copied now, so that a change of TypeStart during the half second of delay doesn't switch the
  // screen.
  StartTypeSetup type = CacheScene::TypeStart;
  TaskUtil::Schedule(
      this,
      [this, type] {
        if (type == StartTypeSetup::Register) ShowRegister();
        if (type == StartTypeSetup::Infor) ShowInfor();
        // Runs for any start type, so the waiting screen goes even if neither screen was opened.
        Manager::Instance()->HideWaiting();
      },
      0.5f);
}

void StartCantro::ShowRegister() {
  // Closing the first screen ends the scene. ShowChangeName passes a different callback to the
  // same screen, which leaves the scene open with the card refreshed.
  if (uiRegister) uiRegister->Show([this] { ExitScene(); }, true);
}

void StartCantro::ShowInfor() {
  if (uiInfor) uiInfor->Show([this] { ExitScene(); });
}

void StartCantro::ShowChangeName() {
  if (uiRegister)
    uiRegister->Show(
        [this] {
          if (uiInfor) uiInfor->UpdateName();
        },
        false);
}

void StartCantro::ShowAvatar() {
  if (uiAvatar)
    uiAvatar->Show([this] {
      if (uiInfor) uiInfor->UpdateAvatar();
    });
}

// Removes just this additive scene; the menu below stays loaded. Once it is gone, the check in
// StartGame::ShowInforPlayer lets the card open again.
void StartCantro::ExitScene() { rf::SceneManager::UnloadSceneAsync(SceneNameText(SceneName::StartGame)); }

namespace {

UiRegisterName* BuildNameScreen(rf::Object* root) {
  rf::Object* holder = root->CreateChild("UiRegisterName");
  PopUpParts parts = ui::AddPopUp(*holder, {760, 470});
  auto* screen = holder->AddComponent<UiRegisterName>();
  screen->animPop = parts.anim;
  rf::Object* c = parts.content;
  // The hero of the first fight greets the new player.
  rf::Object* greeter = c->CreateChild("Greeter");
  greeter->SetLocalPosition({-300, -40});
  auto* figure = greeter->AddComponent<HeroFigureView>();
  figure->size = {200, 300};
  figure->pixelsPerUnit = 50;
  figure->SetHero(CharacterID::C1);
  screen->textTitle = ui::AddLabel(c, "textTitle", "NAME", {60, 175}, 50, ui::Palette::kGold, true, 560);
  screen->textTitle->outlineWidth = 3;
  screen->textSub = ui::AddLabel(c, "textSub", "", {60, 115}, 24, ui::Palette::kTextDim, true, 560);
  rf::Image* field = ui::AddImage(c, "inputName", {60, 30}, {480, 84}, rf::Color{6, 10, 22, 255}, 18);
  field->borderWidth = 3;
  field->borderColor = ui::Palette::kCalm;
  rf::Label* text = ui::AddLabel(field->Owner(), "Text", "", {0, 0}, 38, ui::Palette::kText, true, 450);
  text->shrinkToFit = true;
  screen->inputName = field->Owner()->AddComponent<rf::InputField>();
  // The field writes into this label, which is its own child; the label shrinks its text, so a
  // long name still fits the width of 450.
  screen->inputName->textComponent = text;
  screen->inputName->placeholder = "Your name";
  screen->inputName->characterLimit = PlayerName::kMaxCharacters;
  // The two groups put their buttons on the same spot, (60, -110). Show switches one on and the
  // other off, so they must stay separate objects.
  screen->rectRegister = c->CreateChild("rectRegister");
  screen->btnConfirm = ui::AddPressButton(screen->rectRegister, "btnConfirmName", "OK", {60, -110}, {260, 80},
                                          ui::Palette::kAction, [screen] { screen->OnClickConfirm(); });
  screen->rectChangeName = c->CreateChild("rectChangeName");
  rf::Button* change = ui::AddPressButton(screen->rectChangeName, "btnChangeName", "", {60, -110}, {300, 80},
                                          ui::Palette::kGold, [screen] { screen->ClickChangeName(); });
  // The text is a placeholder; Show replaces it with the converted kChangePrice.
  screen->textPrice =
      ui::AddLabel(change->Owner(), "textPrice", "5,000", {20, 0}, 32, rf::Color::Rgb(0x2b1a05), true, 200);
  ui::AddLabel(change->Owner(), "Gold", "GOLD", {-90, 0}, 22, rf::Color::Rgb(0x2b1a05), true, 90);
  screen->btnExit = ui::AddPressButton(c, "btnExitName", "X", {340, 195}, {60, 60}, ui::Palette::kAction,
                                       [screen] { screen->Hide(); });
  holder->SetActive(false);
  return screen;
}

UIAvatarSelect* BuildAvatarScreen(rf::Object* root) {
  rf::Object* holder = root->CreateChild("UIAvatarSelect");
  PopUpParts parts = ui::AddPopUp(*holder, {1000, 560});
  auto* screen = holder->AddComponent<UIAvatarSelect>();
  screen->anim = parts.anim;
  rf::Object* c = parts.content;
  rf::Label* title =
      ui::AddLabel(c, "Title", "CHOOSE YOUR AVATAR", {0, 230}, 44, ui::Palette::kGold, true, 800);
  title->outlineWidth = 3;
  // Order and ownership are fixed when the scene is built. A hero gained while it is open would
  // stay locked here until the next build.
  screen->listIDS = UIAvatarSelect::Order();
  for (size_t i = 0; i < screen->listIDS.size(); ++i) {
    int hero = screen->listIDS[i];
    // Seven to a row, so the 17 portraits fill rows of 7, 7 and 3. Index 9 is column 2 of row 1: x
    // = -390 + 260 = -130 and y = 120 - 135 = -15. The division i / 7 has to stay an integer one.
    float x = -390 + 130.0f * static_cast<float>(i % 7);
    float y = 120 - 135.0f * static_cast<float>(i / 7);
    rf::Button* button = ui::AddPressButton(c, "btnAvatar" + std::to_string(hero), "", {x, y}, {116, 116},
                                            rf::Color{0, 0, 0, 0}, nullptr);
    rf::Object* o = button->Owner();
    auto* b = o->AddComponent<ButtonSelectAvatar>();
    b->idHero = hero;
    b->owned = ChampionsSelect::Owned(hero - 1);
    b->btn = button;
    // Made before the portrait and so drawn below it: of the gold disc of 118 a ring 7 wide shows
    // around the portrait of 104.
    rf::Image* focus = ui::AddImage(o, "rectFocus", {0, 0}, {118, 118}, ui::Palette::kGold);
    focus->shape = rf::ImageShape::Ellipse;
    focus->raycastTarget = false;
    b->rectFocus = focus->Owner();
    AddAvatarPortrait(o, "imgAvatar", {0, 0}, 104, hero);
    if (!b->owned) {
      // Added after the portrait so that it darkens it, with the lock on top. It is no raycast
      // target and doesn't catch presses meant for the button.
      rf::Image* shade = ui::AddImage(o, "Shade", {0, 0}, {104, 104}, rf::Color{0, 0, 0, 150});
      shade->shape = rf::ImageShape::Ellipse;
      shade->raycastTarget = false;
      b->rectLock = menuart::AddLock(o, "rectLock", {0, 0}, 44);
    }
    // Attached here and not in AddPressButton, because `b` is created on the button's own object.
    button->onClick.AddListener([screen, b] { screen->Select(b); });
    screen->buttons.push_back(b);
  }
  ui::AddPressButton(c, "btnCloseAvatar", "DONE", {0, -235}, {240, 70}, ui::Palette::kAction,
                     [screen] { screen->Hide(); });
  holder->SetActive(false);
  return screen;
}

}  // namespace

void StartCantro::RegisterScene() {
  // Only describes the scene; the build function runs when the scene is loaded, so each opening
  // starts with fresh screens and current ownership.
  rf::SceneDefinition definition;
  definition.name = std::string(SceneNameText(SceneName::StartGame));
  definition.buildIndex = static_cast<int>(SceneName::StartGame);
  definition.build = [](rf::Scene& scene) {
    rf::Object* root = scene.CreateObject("StartGameScreen");
    auto* cantro = root->AddComponent<StartCantro>();
    cantro->uiRegister = BuildNameScreen(root);
    // Without the card uiInfor stays null and ShowInfor does nothing, while the name entry still
    // works.
    if (rf::Object* card = rf::Templates::Instantiate(UIInforPlayer::kTemplatePath, root)) {
      cantro->uiInfor = card->GetComponent<UIInforPlayer>();
      // The card's avatar is the chosen hero's portrait; the name and avatar are changed from it.
      if (rf::Object* content = card->FindDescendant("Panels")) {
        // The card's parts are found by name. If "Panels" is missing, the portrait and both
        // buttons are left out; if just "imgAvatar" is missing, the buttons remain.
        if (rf::Object* avatar = content->FindChild("imgAvatar")) {
          rf::Object* face = avatar->CreateChild("Portrait");
          auto* view = face->AddComponent<HeroFigureView>();
          view->portrait = true;
          view->breathe = false;
          view->size = {180, 180};
          // Close to the proportion used by AddAvatarPortrait: 180 x 0.68 = 122.4.
          view->pixelsPerUnit = 122;
          view->SetHero(static_cast<CharacterID>(StoredAvatar()));
          cantro->uiInfor->onAvatarChanged = [view](int index) {
            // Clamped because the number becomes a CharacterID directly: 0 gives hero 1 and 20
            // gives hero 17.
            view->SetHero(static_cast<CharacterID>(std::clamp(index, 1, 17)));
            // The menu under the card follows the change; a card on its own has no menu.
            if (StartGame* start = StartGame::Instance.Get()) start->UpdateAvatar();
          };
        }
        // The card's own close button moves right to make room for the two below the avatar.
        if (rf::Object* close = content->FindChild("btnClose")) close->SetLocalPosition({170, -180});
        ui::AddPressButton(content, "btnShowChangeName", "RENAME", {-220, -115}, {200, 56},
                           ui::Palette::kCalm, [cantro] { cantro->ShowChangeName(); });
        ui::AddPressButton(content, "btnShowAvatar", "AVATAR", {-220, -180}, {200, 56}, ui::Palette::kCalm,
                           [cantro] { cantro->ShowAvatar(); });
      }
      // Hidden until ShowInfor, so a first start shows the name entry without the card behind it.
      card->SetActive(false);
    }
    // Built after the card, so that it lies above the card it is opened from.
    cantro->uiAvatar = BuildAvatarScreen(root);
    // The name screen above the card when both show.
    cantro->uiRegister->Owner()->SetAsLastSibling();
  };
  rf::SceneManager::Register(std::move(definition));
}

}  // namespace game
