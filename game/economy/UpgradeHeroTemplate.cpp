// "UI/UIUpgradeHero": the hero upgrade panel. The hero on the left with its stars, state,
// unlock and try buttons and the arrows to page through the heroes; on the right the two
// sliding pages of stat rows; over them the lock overlay; the floating texts, the report and
// the walk-through hint.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/TutorialData.h"
#include "game/economy/BoxUpgrade.h"
#include "game/economy/EconomyTemplates.h"
#include "game/economy/EffectUpgrade.h"
#include "game/economy/HeroFigure.h"
#include "game/economy/LockPanel.h"
#include "game/economy/StatHero.h"
#include "game/economy/SubUpgrade.h"
#include "game/economy/TabUpgrade.h"
#include "game/economy/TextUpgrade.h"
#include "game/economy/UIUpgradeReport.h"
#include "game/economy/UpgradeContainer.h"
#include "game/economy/UpgradeHeroManager.h"
#include "game/economy/UpgradeMenu.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/RewardIcon.h"
#include "game/shell/UiKit.h"

namespace game {
namespace {

// Equals the manager's maxLevelFuntion of 15, one pip per level; change the two together.
constexpr int kPips = 15;
constexpr rf::Vec2 kPageCentre{215, -10};
// Sideways distance from the centre to either parking spot: x is 635 on the right, 215 in the
// centre and -205 on the left.
constexpr float kPageTravel = 420;

RewardIcon* AddIcon(rf::Object* parent, const char* name, TypeReward kind, rf::Vec2 position, float size) {
  rf::Object* object = parent->CreateChild(name);
  object->SetLocalPosition(position);
  auto* icon = object->AddComponent<RewardIcon>();
  icon->kind = kind;
  icon->size = {size, size};
  // The icon sits on top of buttons, so it must not take the pointer from them.
  icon->raycastTarget = false;
  return icon;
}

// Stacks three images of the same size on one spot. Only the dark background starts visible; the
// active and effect images are switched through their owner objects, so each can be shown without
// touching the others.
BoxUpgrade* BuildPip(rf::Object* row, int index, float x) {
  rf::Object* pip = row->CreateChild("Box" + std::to_string(index));
  pip->SetLocalPosition({x, 0});
  auto* box = pip->AddComponent<BoxUpgrade>();
  box->imgbg = ui::AddImage(pip, "bg", {0, 0}, {15, 28}, rf::Color{12, 18, 32, 255}, 4);
  box->imgActive = ui::AddImage(pip, "active", {0, 0}, {15, 28}, ui::Palette::kGold, 4);
  box->imgEffect = ui::AddImage(pip, "effect", {0, 0}, {15, 28}, rf::Color{255, 248, 214, 255}, 4);
  for (rf::Image* image : {box->imgbg, box->imgActive, box->imgEffect}) image->raycastTarget = false;
  box->imgActive->Owner()->SetActive(false);
  box->imgEffect->Owner()->SetActive(false);
  return box;
}

// Builds one stat row, with positions relative to the row's centre. From left to right come the
// name, the value, the pips, the gold button and the gem button. The buttons get no press handler
// here; the row component keeps pointers to them and to their price labels.
StatHero* BuildRow(rf::Object* page, UPGRADE_TYPE type, float y) {
  std::string label = UpgradeHeroManager::StatLabel(type);
  rf::Object* row = page->CreateChild("Stat" + label);
  row->SetLocalPosition({0, y});
  auto* stat = row->AddComponent<StatHero>();
  stat->UT = type;
  ui::AddImage(row, "Band", {0, 0}, {730, 64}, rf::Color{10, 16, 30, 120}, 12)->raycastTarget = false;
  ui::AddLabel(row, "Name", label, {-325, 0}, 28, ui::Palette::kGold, true, 80);
  stat->textValue = ui::AddLabel(row, "textValue", "", {-245, 0}, 28, ui::Palette::kText, true, 90);
  // Pips are 15 wide at a step of 19, which leaves gaps of 4. The last centre is -185 + 19 * 14 =
  // 81, so the strip ends at 88.5, short of the gold button's left edge at 110. More pips or a
  // wider step would soon run into that button.
  for (int i = 0; i < kPips; ++i) stat->listBoxUpgarde.push_back(BuildPip(row, i, -185.0f + 19.0f * i));
  stat->btnCoin =
      ui::AddPressButton(row, "btnCoin" + label, "", {175, 0}, {130, 50}, ui::Palette::kCalm, nullptr);
  AddIcon(stat->btnCoin->Owner(), "Icon", TypeReward::Gold, {-42, 0}, 30);
  stat->textCoin =
      ui::AddLabel(stat->btnCoin->Owner(), "textCoin", "", {14, 0}, 24, ui::Palette::kGold, true, 90);
  // Spans 250 to 360, between the gold button's right edge at 240 and the band's edge at 365.
  stat->btnGem =
      ui::AddPressButton(row, "btnGem" + label, "", {305, 0}, {110, 50}, ui::Palette::kCalm, nullptr);
  AddIcon(stat->btnGem->Owner(), "Icon", TypeReward::Gem, {-32, 0}, 28);
  stat->textGem =
      ui::AddLabel(stat->btnGem->Owner(), "textGem", "", {14, 0}, 24, ui::Palette::kGem, true, 70);
  return stat;
}

TabUpgrade* BuildPage(rf::Object* content, int index) {
  rf::Object* page = content->CreateChild("TabUpgrade" + std::to_string(index));
  page->SetLocalPosition(kPageCentre);
  auto* tab = page->AddComponent<TabUpgrade>();
  // The order of the entries matters: index 0 is right of the centre, 1 the centre and 2 left of
  // it. UpgradeContainer::Start places the first page with index 1.
  tab->listPos = {kPageCentre + rf::Vec2{kPageTravel, 0}, kPageCentre,
                  kPageCentre - rf::Vec2{kPageTravel, 0}};
  tab->txtName = ui::AddLabel(page, "txtName", "", {0, 215}, 44, ui::Palette::kText, true, 700);
  float y = 120;
  // The rows land at y 120, 40, -40 and -120; being 64 high, they leave gaps of 16.
  for (UPGRADE_TYPE type : {UPGRADE_TYPE::ATK, UPGRADE_TYPE::DEF, UPGRADE_TYPE::HP, UPGRADE_TYPE::SPEED}) {
    tab->statHeros.push_back(BuildRow(page, type, y));
    y -= 80;
  }
  return tab;
}

}  // namespace

void RegisterUpgradeHero() {
  rf::Templates::Register(UpgradeMenu::kTemplatePath, [](rf::Object& root) {
    // The menu and the manager must share the root object, because UpgradeMenu::Open finds the
    // manager with GetComponent on its own owner.
    auto* menu = root.AddComponent<UpgradeMenu>();
    PopUpParts parts = ui::AddPopUp(root, {1220, 680});
    menu->animPop = parts.anim;
    auto* manager = root.AddComponent<UpgradeHeroManager>();
    // Replaces the default of 10; Next and Prev wrap at this count.
    manager->numberCharacter = 17;
    rf::Object* content = parts.content;
    // Without this, ClickUnlock would put its pop-ups under the manager's own object, the root.
    manager->popupParent = content;

    rf::Label* title =
        ui::AddLabel(content, "Title", "HERO UPGRADE", {0, 300}, 44, ui::Palette::kGold, true, 600);
    title->outlineWidth = 2;
    menu->btnBack = ui::AddPressButton(content, "btnBackUpgrade", "Back", {-520, 290}, {140, 56},
                                       ui::Palette::kAction, [menu] { menu->ClickBack(); });

    // The hero.
    rf::Object* figure = content->CreateChild("skeletonGraphicUpgrade");
    figure->SetLocalPosition({-400, 40});
    manager->skeletonGraphicUpgrade = figure->AddComponent<HeroFigure>();
    manager->starsCharacter =
        ui::AddLabel(content, "starsCharacter", "", {-400, 200}, 36, ui::Palette::kGold, true, 300);
    manager->TxtReady =
        ui::AddLabel(content, "TxtReady", "", {-400, -110}, 26, ui::Palette::kStamina, true, 380);
    manager->TxtReady->shrinkToFit = true;
    // The caption is empty because the two labels below serve as the caption.
    manager->btnUnlock = ui::AddPressButton(content, "btnUnlockHero", "", {-400, -180}, {250, 64},
                                            ui::Palette::kStamina, [manager] { manager->ClickUnlock(); });
    rf::Object* unlock = manager->btnUnlock->Owner();
    // BuyNormal and BuyLock share one position, and ShowUnlockState shows exactly one of them. The
    // manager stores their owner objects, since it is objects that it switches on and off.
    manager->BuyNormal =
        ui::AddLabel(unlock, "BuyNormal", "Unlock", {-50, 0}, 26, ui::Palette::kText, true, 120)->Owner();
    manager->BuyLock =
        ui::AddLabel(unlock, "BuyLock", "Locked", {-50, 0}, 26, ui::Palette::kTextDim, true, 120)->Owner();
    // Gold is only the starting kind; ShowUnlockState sets it for each hero.
    manager->priceType = AddIcon(unlock, "priceType", TypeReward::Gold, {25, 0}, 30);
    manager->txtPrice = ui::AddLabel(unlock, "txtPrice", "", {80, 0}, 24, ui::Palette::kText, true, 90);
    manager->btnTry = ui::AddPressButton(content, "btnTry", "Try", {-400, -255}, {180, 56},
                                         ui::Palette::kCalm, [manager] { manager->ClickTry(); });

    // The pages and their container.
    auto* container = content->AddComponent<UpgradeContainer>();
    // The container flips between index 0 and 1, so it needs both entries filled.
    container->tabs = {BuildPage(content, 0), BuildPage(content, 1)};
    // The pages and their rows work on this panel's manager.
    container->heroManager = manager;
    // Runs after BuildPage has filled statHeros, so it reaches all eight rows, four on each page.
    for (TabUpgrade* tab : container->tabs) {
      tab->heroManager = manager;
      for (StatHero* row : tab->statHeros) row->heroManager = manager;
    }
    // The arrows stand at x -560 and -240, each 160 away from the hero figure at -400.
    ui::AddPressButton(content, "btnPrevHero", "<", {-560, 40}, {70, 80}, ui::Palette::kCalm,
                       [container] { container->Prev(); });
    ui::AddPressButton(content, "btnNextHero", ">", {-240, 40}, {70, 80}, ui::Palette::kCalm,
                       [container] { container->Next(); });

    // The lock overlay, moved under the page on screen.
    rf::Object* lock = content->CreateChild("rectLockHero");
    auto* lockPanel = lock->AddComponent<LockPanel>();
    // Reaches from y -220 to 300 and 15 past the rows' bands on both sides, so it covers the name
    // at 215 and the lowest row at -120. Its alpha starts at 0, fully transparent.
    lockPanel->img = ui::AddImage(lock, "Shade", {0, 40}, {760, 520}, rf::Color{6, 8, 16, 0}, 18);
    ui::AddLabel(lock, "LockText", "Unlock this hero to upgrade it", {0, 60}, 32, ui::Palette::kText, true,
                 700);
    lockPanel->btnUnlock = ui::AddPressButton(lock, "btnUnlockLock", "Unlock", {0, -20}, {220, 60},
                                              ui::Palette::kStamina, nullptr);
    // Gives the overlay the same unlock request as the button beside the hero.
    lockPanel->fallbackUnlock = [manager] { manager->ClickUnlock(); };
    lock->SetActive(false);
    manager->rectLockHero = lock;
    manager->lockPanel = lockPanel;

    // Floating texts.
    rf::Object* effects = content->CreateChild("EffectUpgrade");
    effects->SetLocalPosition({-400, 150});
    auto* effect = effects->AddComponent<EffectUpgrade>();
    // The labels are made once, start hidden and are handed to the effect as slots. Each slot's
    // target lies 50 above the label's starting point.
    for (int i = 0; i < 3; ++i) {
      rf::Label* text = ui::AddLabel(effects, "TextUpgrade" + std::to_string(i), "", {0, 0}, 40,
                                     ui::Palette::kStamina, true, 360);
      text->outlineWidth = 3;
      auto* slot = text->Owner()->AddComponent<TextUpgrade>();
      slot->text = text;
      slot->target = {0, 50};
      text->Owner()->SetActive(false);
      effect->texts.push_back(slot);
    }
    manager->effect = effect;

    // The walk-through hint, while the upgrade walk-through is not done.
    rf::Object* hint = content->CreateChild("SubUpgrade");
    // Shares its x of 215 with the pages' centre, so it stands below them.
    hint->SetLocalPosition({215, -290});
    ui::AddLabel(hint, "Text", "Spend gold or gems to raise a stat", {-90, 0}, 24, ui::Palette::kTextDim,
                 false, 480);
    auto* sub = hint->AddComponent<SubUpgrade>();
    sub->btnSkip =
        ui::AddPressButton(hint, "btnSkipUpgrade", "Skip", {250, 0}, {120, 44}, ui::Palette::kCalm, nullptr);
    // Read once, while the panel is built; completing the walk-through later does not hide the
    // hint through this line.
    hint->SetActive(!TutorialData::bCompleteUpgrade());

    // The report, over everything else of the panel.
    rf::Object* reportObject = content->CreateChild("UIUpgradeReport");
    auto* report = reportObject->AddComponent<UIUpgradeReport>();
    PopUpParts reportParts = ui::AddPopUp(*reportObject, {720, 320});
    report->animPop = reportParts.anim;
    report->txtTitle =
        ui::AddLabel(reportParts.content, "txtTitle", "", {0, 100}, 40, ui::Palette::kGold, true, 580);
    report->txtSub =
        ui::AddLabel(reportParts.content, "txtSub", "", {0, 10}, 28, ui::Palette::kText, false, 680);
    report->txtSub->shrinkToFit = true;
    // Centred on y 10, the text runs from 65 down to -45 and stays clear of the OK button, whose
    // top is at -75.
    report->txtSub->size.y = 110;
    report->btnOk = ui::AddPressButton(reportParts.content, "btnOkReport", "OK", {0, -105}, {200, 60},
                                       ui::Palette::kStamina, [report] { report->Hide(); });
    reportObject->SetActive(false);
    manager->uiUpgradeReport = report;
  });
}

}  // namespace game
