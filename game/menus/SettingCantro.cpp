/*
 * Builds the settings page and opens the cards, prompt and pages behind its side buttons. A switch
 * has one listener that redraws its track, knob and caption, writes the new value through
 * SettingData and posts ChangeSetting. Refresh reads the four stored values and sends them through
 * those same listeners, so a tap and a load share one path. The two text cards are registered as
 * templates beforehand, and a button press makes a fresh card from its path. Build has to run
 * before Start, which uses the four toggles without a null check.
 */
#include "game/menus/SettingCantro.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/battle/PracticeArena.h"
#include "game/data/SettingData.h"
#include "game/menus/MenuArt.h"
#include "game/menus/UIRateUS.h"
#include "game/services/Links.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/CacheScene.h"
#include "game/shell/EventDispatcher.h"
#include "game/shell/Manager.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/SceneName.h"
#include "game/shell/UiKit.h"

namespace game {
namespace {

constexpr const char* kVersionPath = "UI/UIInfo";
constexpr const char* kNewsPath = "UI/UINew";

// A switch row: a caption on the left, a pill switch on the right that slides its knob.
rf::Toggle* AddSwitch(rf::Object* card, const std::string& name, const std::string& caption, float y,
                      std::function<void(bool)> onChange) {
  ui::AddLabel(card, name + "Caption", caption, {-95, y}, 32, ui::Palette::kText, true, 300)->alignment =
      rf::TextAlign::Left;
  // The track carries the Toggle and takes the press. The knob is no raycast target, so a press on
  // it reaches the track below.
  rf::Image* track = ui::AddImage(card, name, {190, y}, {120, 56}, ui::Palette::kStamina, 28);
  track->borderWidth = 3;
  track->borderColor = rf::Color{10, 14, 28, 255};
  // Built in the ON pose. The knob's edge lies 30 + 23 = 53 from the middle of a track that
  // reaches 60, which leaves a gap of 7; OFF mirrors this at -30.
  rf::Image* knob = ui::AddImage(track->Owner(), "Knob", {30, 0}, {46, 46}, ui::Palette::kText);
  knob->shape = rf::ImageShape::Ellipse;
  knob->raycastTarget = false;
  rf::Label* state =
      ui::AddLabel(track->Owner(), "State", "ON", {-22, 0}, 20, rf::Color::Rgb(0x0f2a14), true, 50);
  auto* toggle = track->Owner()->AddComponent<rf::Toggle>();
  // The look follows the argument and not the toggle's own state, which lets SetLook call this
  // listener directly. The switch is redrawn before onChange runs, and an empty onChange gives a
  // switch that just moves.
  toggle->onValueChanged.AddListener([track, knob, state, onChange](bool on) {
    track->color = on ? ui::Palette::kStamina : menuart::Colors::kLocked;
    knob->Owner()->SetLocalPosition({on ? 30.0f : -30.0f, 0});
    state->Owner()->SetLocalPosition({on ? -22.0f : 22.0f, 0});
    state->text = on ? "ON" : "OFF";
    state->color = on ? rf::Color::Rgb(0x0f2a14) : ui::Palette::kTextDim;
    if (onChange) onChange(on);
  });
  return toggle;
}

void Changed() { EventDispatcher::Post(EventID::ChangeSetting); }

void SetLook(rf::Toggle* toggle, bool on) {
  // Through the listener so the knob follows, without storing anything anew.
  toggle->SetIsOnWithoutNotify(!on);
  // Invoke runs the whole listener, so the value just read also goes back to its setter and
  // ChangeSetting is posted once per switch.
  toggle->onValueChanged.Invoke(on);
  toggle->SetIsOnWithoutNotify(on);
}

// `body` is called whenever a card is built, so its text is that of the opening and not of the
// registration. `title` is kept as a bare pointer and has to outlive the template, as the string
// literals passed below do.
void RegisterCard(const char* path, const char* title, std::function<std::string()> body) {
  rf::Templates::Register(path, [title, body](rf::Object& root) {
    PopUpParts parts = ui::AddPopUp(root, {640, 380});
    rf::Label* heading =
        ui::AddLabel(parts.content, "Title", title, {0, 125}, 44, ui::Palette::kGold, true, 600);
    heading->outlineWidth = 3;
    rf::Label* text =
        ui::AddLabel(parts.content, "txtBody", body(), {0, 20}, 28, ui::Palette::kText, false, 560);
    text->wrap = true;
    text->size.y = 150;
    AnimatorPopUpScript* anim = parts.anim;
    rf::Object* self = &root;
    // The card is destroyed from hide's callback and not at the press, so that its closing
    // animation still has an object to play on.
    ui::AddPressButton(parts.content, "btnCloseCard", "OK", {0, -130}, {220, 70}, ui::Palette::kAction,
                       [anim, self] { anim->hide([self] { rf::Object::Destroy(self); }); });
  });
}

}  // namespace

SettingCantro* SettingCantro::Build(rf::Object* page, rf::Object* popupParent) {
  auto* cantro = page->AddComponent<SettingCantro>();
  cantro->MainHud = popupParent;
  rf::Label* title =
      ui::AddLabel(page, "txtSettings", "SETTINGS", {0, 230}, 60, ui::Palette::kGold, true, 600);
  title->outlineWidth = 3;
  rf::Object* card = menuart::AddCard(page, "SettingsCard", {-230, -20}, {560, 390},
                                      menuart::Colors::kCardTop, menuart::Colors::kCardBottom)
                         ->Owner();
  // The four rows lie 85 apart: 130, 45, -40 and -125. A further row has to keep that step and fit
  // the card, which is 390 high.
  cantro->toggleMusic = AddSwitch(card, "toggleMusic", "MUSIC", 130, [cantro](bool on) {
    SettingData::SetOnMusic(on);
    Changed();
  });
  cantro->toggleSound = AddSwitch(card, "toggleSound", "SOUND", 45, [](bool on) {
    SettingData::SetOnSound(on);
    Changed();
  });
  cantro->toggleVibrate = AddSwitch(card, "toggleVibrate", "VIBRATION", -40, [](bool on) {
    SettingData::SetOnVibrate(on);
    Changed();
  });
  cantro->toggleJoyLeft = AddSwitch(card, "toggleJoyLeft", "STICK ON LEFT", -125, [](bool on) {
    SettingData::SetJoyLeft(on);
    Changed();
  });
  rf::Object* side = menuart::AddCard(page, "MoreCard", {320, -20}, {420, 390}, menuart::Colors::kCardTop,
                                      menuart::Colors::kCardBottom)
                         ->Owner();
  ui::AddPressButton(side, "btnRating", "RATE US", {0, 140}, {330, 60}, ui::Palette::kGold,
                     [cantro] { cantro->Rating(); });
  ui::AddPressButton(side, "btnCommunity", "COMMUNITY", {0, 70}, {330, 60}, ui::Palette::kCalm,
                     [cantro] { cantro->Community(); });
  ui::AddPressButton(side, "btnNews", "WHAT'S NEW", {0, 0}, {330, 60}, ui::Palette::kCalm,
                     [cantro] { cantro->ShowNew(); });
  ui::AddPressButton(side, "btnInfo", "VERSION", {0, -70}, {330, 60}, ui::Palette::kCalm,
                     [cantro] { cantro->ShowInfo(); });
  // The practice arena: a dummy to try heroes and items on, through the loading scene.
  ui::AddPressButton(side, "btnPractice", "PRACTICE ARENA", {0, -140}, {330, 60}, ui::Palette::kStamina, [] {
    // The target index is stored before the load begins, so that it is in place once the Preload
    // scene runs.
    CacheScene::indexScene = PracticeArena::kBuildIndex;
    rf::SceneManager::LoadSceneByIndex(static_cast<int>(SceneName::Preload));
  });
  return cantro;
}

void SettingCantro::Start() {
  // Until here the switches stand in their built ON pose. They take the stored values before the
  // waiting screen is told to go.
  Refresh();
  Manager::Instance()->HideWaiting();
}

void SettingCantro::Refresh() {
  SetLook(toggleMusic, SettingData::OnMusic());
  SetLook(toggleSound, SettingData::OnSound());
  SetLook(toggleVibrate, SettingData::OnVibrate());
  SetLook(toggleJoyLeft, SettingData::JoyLeft());
}

void SettingCantro::ShowNew() {
  // Without MainHud the card goes under the page itself. A null card opens nothing. No check is
  // made for a card that is already open, so a second call adds another one.
  if (rf::Object* card = rf::Templates::Instantiate(kNewsPath, MainHud ? MainHud : Owner()))
    if (auto* anim = card->GetComponent<AnimatorPopUpScript>()) anim->show();
}

void SettingCantro::ShowInfo() {
  if (rf::Object* card = rf::Templates::Instantiate(kVersionPath, MainHud ? MainHud : Owner()))
    if (auto* anim = card->GetComponent<AnimatorPopUpScript>()) anim->show();
}

void SettingCantro::Community() { rf::UrlOpener::Open(Links::Get().community); }

void SettingCantro::Rating() {
  rf::Object* parent = MainHud ? MainHud : Owner();
  // One prompt at a time: an open one is found by its object name under the parent it is created
  // in, so the name here has to match that of the created object.
  if (parent->FindChild("UIRateUS")) return;
  rf::Templates::Instantiate(UIRateUS::kTemplatePath, parent);
}

// Has to run before ShowNew and ShowInfo, which make their cards from these two paths.
void SettingCantro::RegisterTemplates() {
  RegisterCard(kVersionPath, "RAGFIGHT", [] { return "VS " + rf::AppInfo::Version() + " FREE"; });
  RegisterCard(kNewsPath, "WHAT'S NEW", [] {
    return "Choose your hero, arm boosters before a fight and climb five arenas in four modes!";
  });
}

}  // namespace game
