// The menu scene "Menu" and its pages, and the registration of the menus' scenes and templates.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/CharacterLibrary.h"
#include "game/data/LevelData.h"
#include "game/data/SurvivalData.h"
#include "game/economy/EconomyMenuBar.h"
#include "game/menus/BeforePlayManager.h"
#include "game/menus/ChampionsSelect.h"
#include "game/menus/LevelRules.h"
#include "game/menus/MainPanel.h"
#include "game/menus/MenuArt.h"
#include "game/menus/MenuAutoPlay.h"
#include "game/menus/MenuManager.h"
#include "game/menus/MenuScene.h"
#include "game/menus/MenuUI.h"
#include "game/menus/SelectLevelManager.h"
#include "game/menus/SettingCantro.h"
#include "game/menus/StartGame.h"
#include "game/menus/StartGameScene.h"
#include "game/menus/UIRateUS.h"
#include "game/menus/UIUnlockMode.h"
#include "game/offers/AchievementChecking.h"
#include "game/offers/DailyRewardChecking.h"
#include "game/offers/VipPanels.h"
#include "game/services/AllInOne.h"
#include "game/shell/LaunchOptions.h"
#include "game/shell/Manager.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/RewardIcon.h"
#include "game/shell/SceneName.h"
#include "game/shell/TweenControl.h"
#include "game/shell/UiKit.h"
#include "game/tutorials/MenuTutorials.h"

namespace game {
namespace {

// The shop page marks itself ready as soon as it exists, so a stamina request from a battle
// finds it whatever order the menu's parts start in.
class ShopPageReady : public rf::Component {
 protected:
  // Awake only sets a flag in AllInOne, so the component needs no link to the rest of the menu.
  void Awake() override { AllInOne::Instance().ShopReady = true; }
};

// Makes one page at its resting x: 0 for the home page, one page width to the right for settings,
// one to the left for the shop. The TweenControl is added here because BuildMenu fetches it again
// with GetComponent and gives it to MainPanel; a page made without it would hand over null.
rf::Object* AddPage(rf::Object* parent, const char* name, float x) {
  rf::Object* page = parent->CreateChild(name);
  page->SetLocalPosition({x, 0});
  auto* tween = page->AddComponent<TweenControl>();
  tween->time = 0.3f;
  tween->ease = Ease::OutCubic;
  return page;
}

// A square side button with a drawn sign and its caption underneath.
rf::Button* AddSideButton(rf::Object* parent, const char* name, const char* caption, rf::Vec2 at,
                          rf::Color fill, const std::function<void(rf::Object*)>& sign,
                          std::function<void()> onClick) {
  // The button's own caption stays empty, because the middle belongs to the sign and the text goes
  // into a smaller label near the lower edge.
  rf::Button* button = ui::AddPressButton(parent, name, "", at, {104, 92}, fill, std::move(onClick));
  if (auto* image = button->Owner()->GetComponent<rf::Image>()) {
    image->gradient = true;
    // Both shades come from the one fill colour: 45% of the way to black for the bottom, 40% of
    // the way to white for the border. A new button therefore needs a single colour to match the
    // column.
    image->gradientBottom = rf::Color::Lerp(fill, rf::Color::Rgb(0x000000), 0.45f);
    image->borderWidth = 3;
    image->borderColor = rf::Color::Lerp(fill, rf::Color::Rgb(0xffffff), 0.4f);
    image->cornerRadius = 22;
  }
  // The sign gets an object of its own, raised by 6 to leave room for the caption. The sign
  // functions can so draw around their own origin without knowing the button's layout.
  rf::Object* icon = button->Owner()->CreateChild("Sign");
  icon->SetLocalPosition({0, 6});
  sign(icon);
  rf::Label* label =
      ui::AddLabel(button->Owner(), "Caption", caption, {0, -34}, 19, ui::Palette::kText, true, 100);
  label->outlineWidth = 2;
  return button;
}

// Makes one flat part of a drawing. It takes no clicks, so a press on a sign reaches the button
// under it; a caller that wants the part to catch input has to switch raycastTarget back on, as
// BuildMenu does for the block.
rf::Image* Piece(rf::Object* parent, const char* name, rf::Vec2 at, rf::Vec2 size, rf::Color color,
                 float radius = 0) {
  rf::Image* image = ui::AddImage(parent, name, at, size, color, radius);
  image->raycastTarget = false;
  return image;
}

// The ribbon spans y -24 to 20: its top meets the top of the lid (14 + 6) and its end hangs 2
// below the box (-6 - 16 = -22). It is added last so that it lies over both.
void GiftSign(rf::Object* o) {
  Piece(o, "Box", {0, -6}, {44, 32}, rf::Color::Rgb(0xe4572e), 4);
  Piece(o, "Lid", {0, 14}, {52, 12}, rf::Color::Rgb(0xff7a52), 3);
  Piece(o, "Ribbon", {0, -2}, {8, 44}, ui::Palette::kGold);
}

// The parts overlap a little so no gap shows between them: the cup ends at -9 and the stem starts
// at -7, the stem ends at -21 and the foot starts at -18.
void TrophySign(rf::Object* o) {
  rf::Image* cup = Piece(o, "Cup", {0, 8}, {40, 34}, ui::Palette::kGold, 14);
  cup->gradient = true;
  cup->gradientBottom = rf::Color::Rgb(0xb8860b);
  Piece(o, "Stem", {0, -14}, {10, 14}, ui::Palette::kGold);
  Piece(o, "Foot", {0, -22}, {30, 8}, rf::Color::Rgb(0xb8860b), 3);
}

void PlaySign(rf::Object* o) {
  rf::Image* screen = Piece(o, "Screen", {0, 0}, {52, 38}, rf::Color{10, 14, 28, 255}, 8);
  screen->borderWidth = 3;
  screen->borderColor = ui::Palette::kText;
  Piece(o, "Play", {2, 0}, {16, 18}, ui::Palette::kStamina, 3);
}

// The three steps stand on one base line, y = -22. Each centre is -22 plus half the height: 24
// high gives -10, 36 gives -4 and 16 gives -14. A changed height needs its centre moved with it.
void PodiumSign(rf::Object* o) {
  Piece(o, "Second", {-16, -10}, {16, 24}, rf::Color::Rgb(0xc0c8d4));
  Piece(o, "First", {0, -4}, {16, 36}, ui::Palette::kGold);
  Piece(o, "Third", {16, -14}, {16, 16}, rf::Color::Rgb(0xcd7f32));
}

// Fills the home page and hands four pointers back through the reference parameters. Two of them
// are MenuManager's own fields, written directly; the heroes and the avatar go back to BuildMenu,
// which gives them their links once the other screens exist.
void BuildHome(rf::Object* page, rf::Object* screen, MenuUI*& menuUI, rf::Object*& rectUIButtom,
               ChampionsSelect*& heroes, AvatarUI*& avatar) {
  // The floor of the stage and a soft glow behind the hero.
  rf::Image* floor = Piece(page, "Floor", {0, -460}, {2400, 620}, rf::Color{14, 22, 44, 255});
  floor->gradient = true;
  floor->gradientBottom = rf::Color{4, 6, 14, 255};
  menuUI = page->AddComponent<MenuUI>();
  // Pop-ups hang from the whole screen and not from this page, which MainPanel can move with its
  // tween.
  menuUI->goPOp = screen;
  avatar = AvatarUI::Build(page, {-470, 232});

  heroes = ChampionsSelect::Build(page, screen);

  // The parameter is a reference to the caller's pointer. The click handlers outlive this call, so
  // they capture this plain copy by value.
  MenuUI* ui = menuUI;
  // The side columns keep to the screen's edges on wider and narrower screens.
  rf::Object* left = page->CreateChild("LeftColumn");
  left->SetLocalPosition({-570, 0});
  rf::Object* right = page->CreateChild("RightColumn");
  right->SetLocalPosition({445, 0});
  // The hero's stats join the right column so that they follow the same screen edge as the fight
  // buttons. The search by name has to come after the heroes are built; if nothing is found, the
  // column simply holds the buttons.
  if (rf::Object* stats = page->FindDescendant("HeroStats")) stats->SetParent(right, true);
  ui->btnDaily = AddSideButton(left, "btnDaily", "DAILY", {0, 115}, rf::Color::Rgb(0xc0392b), GiftSign,
                               [ui] { ui->ClickDaily(); });
  ui->btnAchievement = AddSideButton(left, "btnAchievement", "GOALS", {0, 10}, rf::Color::Rgb(0xb8860b),
                                     TrophySign, [ui] { ui->ClickAchievement(); });
  ui->btnReward = AddSideButton(left, "btnReward", "VIDEOS", {0, -95}, rf::Color::Rgb(0x2e7d32), PlaySign,
                                [ui] { ui->ClickReward(); });
  ui->btnRank = AddSideButton(left, "btnRank", "RANK", {0, -200}, rf::Color::Rgb(0x5e35b1), PodiumSign,
                              [] { AllInOne::Instance().OnShowLB(); });

  // The way to the fights: campaign (big) and survival.
  ui->btnSurvial = ui::AddPressButton(right, "btnSurvial", "SURVIVAL", {0, -205}, {300, 80},
                                      rf::Color::Rgb(0x7b3fb8), [ui] { ui->ClickSurvival(); });
  // The lock is only a picture, decided once while the scene is built. The button stays clickable,
  // since MenuUI::ClickSurvival checks the mode again and explains with a pop-up how to open it.
  if (!SurvivalData::ModeUnlocked()) menuart::AddLock(ui->btnSurvial->Owner(), "SurvivalLock", {-118, 0}, 40);
  // The campaign button gets a parent of its own, which MenuManager receives as rectUIButtom.
  // MenuUI::ShowCampaign reorders the button only within this parent.
  rectUIButtom = right->CreateChild("rectUIButtom");
  rectUIButtom->SetLocalPosition({0, -90});
  ui->btnCampaign = ui::AddPressButton(rectUIButtom, "btnCampaign", "CAMPAIGN", {0, 0}, {320, 116},
                                       ui::Palette::kAction, [ui] { ui->ClickCampaign(); });
  if (auto* image = ui->btnCampaign->Owner()->GetComponent<rf::Image>()) {
    image->gradient = true;
    image->gradientBottom = rf::Color::Rgb(0x9c2a10);
    image->borderWidth = 4;
    image->borderColor = ui::Palette::kGold;
  }
  // The caption moves up by 12 to make room for the second line at -32, which names the place
  // where the campaign goes on.
  if (auto* caption = ui->btnCampaign->Owner()->GetComponentInChildren<rf::Label>()) {
    caption->fontSize = 44;
    caption->outlineWidth = 3;
    caption->Owner()->SetLocalPosition({0, 12});
  }
  // The map index counts from 0 and the text from 1, so map 0 at level 3 reads "MAP 1 - ... -
  // LEVEL 3". The line is composed once per build of the scene and does not follow later changes.
  int map = LevelRules::FocusMap();
  std::string idMap = LevelRules::MapId(map);
  MODE mode = LevelRules::CurrentMode(idMap);
  rf::Label* where = ui::AddLabel(ui->btnCampaign->Owner(), "txtCampaignWhere",
                                  "MAP " + std::to_string(map + 1) + " - " + LevelRules::ModeTitle(mode) +
                                      " - LEVEL " + std::to_string(LevelRules::FurthestLevel(idMap, mode)),
                                  {0, -32}, 20, rf::Color::Rgb(0xffe0c0), true, 300);
  where->shrinkToFit = true;
  // An anchor of -1 or 1 names a screen edge and 0 the middle; the offset is counted from there.
  // On a screen 1280 wide this gives -640 + 70 = -570 and 640 - 195 = 445, the same places the
  // columns were given above. Change both numbers together.
  auto pin = [](rf::Object* o, rf::Vec2 anchor, rf::Vec2 offset) {
    auto* a = o->AddComponent<rf::Anchor>();
    a->anchor = anchor;
    a->offset = offset;
  };
  pin(left, {-1, 0}, {70, 0});
  pin(right, {1, 0}, {-195, 0});
  if (rf::Object* badge = page->FindChild("btnAvatar")) rf::Anchor::PinNearest(badge);
}

// The shop page: gold, stamina and the video rewards.
void BuildShop(rf::Object* page, EconomyMenuBar* bar) {
  page->AddComponent<ShopPageReady>();
  rf::Label* title = ui::AddLabel(page, "txtShop", "SHOP", {0, 230}, 60, ui::Palette::kGold, true, 600);
  title->outlineWidth = 3;
  struct Offer {
    const char* name;
    const char* caption;
    const char* sub;
    TypeReward icon;
    rf::Color color;
    std::function<void()> action;
  };
  // Two of the three actions keep the wallet bar's pointer, so the bar has to be built before this
  // page.
  Offer offers[] = {
      {"btnShopGold", "GOLD", "Trade gems for gold", TypeReward::Gold, rf::Color::Rgb(0xb8860b),
       [bar] { bar->OpenGoldShop(); }},
      {"btnShopStamina", "STAMINA", "Fill up and fight on", TypeReward::Stamina, rf::Color::Rgb(0x2e7d32),
       [bar] { bar->OpenStaminaShop(); }},
      {"btnShopVideo", "FREE GIFTS", "Watch a video, earn a reward", TypeReward::Gem,
       rf::Color::Rgb(0x1f6f8b), [] { Manager::Instance()->LoadVideoReward(); }},
  };
  for (int i = 0; i < 3; ++i) {
    const Offer& offer = offers[i];
    // The cards stand at -380, 0 and 380. At 330 wide they leave gaps of 50.
    float x = -380 + 380.0f * static_cast<float>(i);
    rf::Object* card =
        menuart::AddCard(page, std::string(offer.name) + "Card", {x, -10}, {330, 380}, offer.color,
                         rf::Color::Lerp(offer.color, rf::Color::Rgb(0x000000), 0.6f), 26)
            ->Owner();
    rf::Object* icon = card->CreateChild("Icon");
    icon->SetLocalPosition({0, 70});
    auto* reward = icon->AddComponent<RewardIcon>();
    reward->kind = offer.icon;
    reward->size = {150, 150};
    reward->raycastTarget = false;
    rf::Label* caption =
        ui::AddLabel(card, "Caption", offer.caption, {0, -45}, 40, ui::Palette::kText, true, 300);
    caption->outlineWidth = 3;
    ui::AddLabel(card, "Sub", offer.sub, {0, -88}, 22, ui::Palette::kText, false, 300);
    // The button carries the plain name and its card the name with "Card" added, so a search by
    // name tells the two apart.
    ui::AddPressButton(card, offer.name, "OPEN", {0, -145}, {220, 64}, ui::Palette::kAction, offer.action);
  }
}

// Makes a page button of the bottom bar and the BtnMainMenu that goes with it. The gold strip is
// handed over as ImgPressed; it covers y -29 to -23, just inside the lower edge of the button at
// -31.
BtnMainMenu* AddBottomButton(rf::Object* bar, const char* name, const char* caption, float x,
                             std::function<void()> onClick) {
  rf::Button* button =
      ui::AddPressButton(bar, name, caption, {x, 0}, {210, 62}, ui::Palette::kCalm, std::move(onClick));
  auto* b = button->Owner()->AddComponent<BtnMainMenu>();
  b->thisBtn = button;
  rf::Image* pressed = Piece(button->Owner(), "ImgPressed", {0, -26}, {150, 6}, ui::Palette::kGold, 3);
  b->ImgPressed = pressed->Owner();
  return b;
}

// Builds the whole screen in the order its parts need one another: pages, wallet, bottom bar,
// level panel, then the links between them. The order also decides what lies on top, because later
// siblings are drawn over earlier ones. A new full-screen part therefore has to be placed with
// care before the input block.
void BuildMenu(rf::Scene& scene) {
  rf::Object* screen = scene.CreateObject("MenuScreen");
  // In this order their Starts run: the scene start, the first start, then the pages.
  auto* manager = screen->AddComponent<MenuManager>();
  auto* start = screen->AddComponent<StartGame>();
  auto* beforePlay = screen->AddComponent<BeforePlayManager>();
  beforePlay->rectUI = screen;
  ui::AddBackground(screen, ui::Palette::kBackgroundTop, ui::Palette::kBackgroundBottom);

  rf::Object* pages = screen->CreateChild("Pages");
  rf::Object* home = AddPage(pages, "HomePage", 0);
  rf::Object* setting = AddPage(pages, "SettingPage", MainPanel::kPageWidth);
  rf::Object* shop = AddPage(pages, "ShopPage", -MainPanel::kPageWidth);
  ChampionsSelect* heroes = nullptr;
  AvatarUI* avatar = nullptr;
  BuildHome(home, screen, manager->menuUI, manager->rectUIButtom, heroes, avatar);
  SettingCantro::Build(setting, screen);

  // The bar comes before the shop page, whose cards call it.
  EconomyMenuBar* bar = EconomyMenuBar::Build(screen);
  // The wallet along the top edge, the page buttons along the bottom one.
  auto* top = bar->Owner()->AddComponent<rf::Anchor>();
  // On a screen 720 high, 360 below the top edge is y = 0. The bottom bar follows the same sum:
  // -360 + 32 = -328, which is the position it was given.
  top->anchor = {0, 1};
  top->offset = {0, -360};
  BuildShop(shop, bar);

  rf::Object* bottom = screen->CreateChild("UiBottom");
  bottom->SetLocalPosition({0, -328});
  auto* low = bottom->AddComponent<rf::Anchor>();
  low->anchor = {0, -1};
  low->offset = {0, 32};
  Piece(bottom, "BarBack", {0, 0}, {3000, 76}, rf::Color{6, 10, 22, 220});
  // The membership badge in the free corner of the bottom bar.
  UserVipManager::Build(bottom, {-520, 6}, screen);
  auto* panel = screen->AddComponent<MainPanel>();
  panel->UiBottom = bottom;
  panel->home = home->GetComponent<TweenControl>();
  panel->setting = setting->GetComponent<TweenControl>();
  panel->shop = shop->GetComponent<TweenControl>();
  panel->btnSetting =
      AddBottomButton(bottom, "btnSeting", "SETTINGS", -240, [panel] { panel->OnClickSetting(); });
  panel->btnHome = AddBottomButton(bottom, "btnHome", "HOME", 0, [panel] { panel->OnClickHome(); });
  panel->btnShop = AddBottomButton(bottom, "btnShop", "SHOP", 240, [panel] { panel->OnClickShop(); });
  // The level panel is created after the pages, the wallet and the bottom bar, so it covers them
  // when it is shown.
  panel->PanelSelectLevel = SelectLevelManager::Build(screen);

  // The screens that call each other get their handles here, where all of them exist.
  MenuLinks links;
  // Fill in all four handles before the assignments below. Each screen keeps its own MenuLinks
  // value, so a handle set on this local afterwards would not reach it. The level panel's line
  // also needs PanelSelectLevel to be assigned already.
  links.panel.Reset(panel);
  links.heroes.Reset(heroes);
  links.menu.Reset(manager);
  links.start.Reset(start);
  panel->links = links;
  heroes->links = links;
  manager->menuUI->links = links;
  panel->PanelSelectLevel->links = links;
  avatar->links = links;

  // The home page shows the daily reward and achievement panels above everything on the screen.
  MenuUI* menuUI = manager->menuUI;
  // The checking components live on the home page, while the objects they show their panels in are
  // children of the screen, added after the level panel so that they come out above it.
  menuUI->achievementChecking = home->AddComponent<AchievementChecking>();
  menuUI->achievementChecking->archivement = screen->CreateChild("archivement");
  menuUI->dailyChecking = home->AddComponent<DailyRewardChecking>();
  menuUI->dailyChecking->daily = screen->CreateChild("daily");

  rf::Object* block = screen->CreateChild("panelBlock");
  // The block is fully transparent but has to catch input, so it takes back the raycastTarget that
  // Piece switched off. Created after the other visible parts, it lies in front of them and can
  // stop clicks on the whole screen.
  Piece(block, "Block", {0, 0}, {4000, 3000}, rf::Color{0, 0, 0, 0})->raycastTarget = true;
  manager->panelBlock = block;
  if (LaunchOptions::autoplay) screen->AddComponent<MenuAutoPlay>();
}

// Hero definitions are parsed in the background while the loading bar runs: one per frame.
std::vector<std::function<void()>> HeroWarmup() {
  std::vector<std::function<void()>> steps;
  // The ids run from 1 to 17; a hero with a higher id is not warmed up until this bound is raised.
  // The id is captured by value because the steps run after the loop has ended.
  for (int id = 1; id <= 17; ++id) {
    steps.emplace_back([id] { CharacterLibrary::Get(static_cast<CharacterID>(id)); });
  }
  return steps;
}

}  // namespace

// Has to run before the menu is first loaded or one of these pop-ups is first instantiated.
// Nothing is built here: BuildMenu and HeroWarmup are only stored in the definition. The name and
// the build index both come from SceneName::Menu, so they cannot drift apart.
void RegisterMenuScenes() {
  rf::SceneDefinition menu;
  menu.name = std::string(SceneNameText(SceneName::Menu));
  menu.buildIndex = static_cast<int>(SceneName::Menu);
  menu.build = BuildMenu;
  menu.preload = HeroWarmup;
  rf::SceneManager::Register(std::move(menu));
  StartCantro::RegisterScene();
  BeforePlayManager::RegisterTemplate();
  UIUnlockMode::RegisterTemplate();
  UIRateUS::RegisterTemplate();
  SettingCantro::RegisterTemplates();
  MenuUI::RegisterTemplates();
  UITutorialStar::RegisterTemplate();
}

}  // namespace game
