/*
 * Builds and runs the panel shown after a lost battle. RegisterTemplate assembles the widgets and
 * wires the buttons to the Click methods; Start opens the pop-up, and OnOpen follows once the
 * opening animation calls back. The ways out share leaving_, so that after one of them has been
 * accepted further taps start no second scene change. The two video buttons hand a callback to
 * AllInOne and give their reward only inside it.
 */
#include "game/battle/panels/UILose.h"

#include "game/tutorials/MenuTutorials.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/panels/PanelFlow.h"
#include "game/fighter/BadLogic.h"
#include "game/services/AllInOne.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/MusicManager.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/UiKit.h"
#include "game/shell/UiSound.h"

namespace game {

void UILose::Start() {
  animPop->show([this] { OnOpen(); });
  UiSound::Play("UI_Popup_Open");
}

void UILose::OnOpen() {
  // The jingle is skipped when no music manager exists; the rest of the opening does not depend on
  // it.
  if (MusicManager::HasInstance()) MusicManager::Instance()->PlayOneShot("BGLose");
  rf::Analytics::Send("Lose_" + panels::LevelTag());
  // The parent and the local position belong together: the position only has a meaning relative to
  // that parent.
  if (btnUpgrade)
    TutorialLoseUpgrade::PlaceIfDue(btnUpgrade->Owner()->Parent(), btnUpgrade->Owner()->LocalPosition());
}

void UILose::ClickToMenu() {
  if (!leaving_) {
    // Set before the load is requested, so a second tap finds the exit already taken.
    leaving_ = true;
    panels::LoadThroughLoading(SceneName::Menu);
    BadLogic::UNPAUSE(PauseHolder::ResultPanel);
  }
}

void UILose::ClickReplay() {
  if (leaving_) return;
  // leaving_ is set only when the replay was accepted. On false the panel stays usable, and the
  // player can still pick another button.
  if (panels::ReplayBattle(PauseHolder::ResultPanel)) {
    leaving_ = true;
    AllInOne::Instance().ShowInterstitial();
  }
}

void UILose::ClickUpgrade() {
  // The flag is static and outlives the scene, so it must be set before the menu loads. Once
  // another exit is under way it is left alone, and a late tap cannot change where the menu opens.
  if (!leaving_) BadLogic::bUpgrade = true;
  ClickToMenu();
}

void UILose::ClickBuyHero() {
  if (!leaving_) bBuy = true;
  ClickToMenu();
}

void UILose::ClickGetCoinVideo() {
  // The callback captures nothing of the panel, so the gold is credited even if the panel is gone
  // when the video ends.
  AllInOne::Instance().ShowRewardedVideo([] { panels::CreditGold(panels::kVideoCoin); });
}

void UILose::WatchVideoToRetryPWup50() {
  // The video can outlast the panel, so the callback holds a Ref that tests false once the panel
  // is gone. The bonus is stored in either case, and before the replay, so that it is in place
  // when the battle restarts.
  rf::Ref<UILose> self(this);
  AllInOne::Instance().ShowRewardedVideo([self] {
    panels::StoreAttackBonus();
    if (self) self->ClickReplay();
  });
}

void UILose::RegisterTemplate() {
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    // Added before the widgets because the button callbacks below capture this pointer.
    auto* lose = root.AddComponent<UILose>();
    PopUpParts parts = ui::AddPopUp(root, {860, 680});
    lose->animPop = parts.anim;
    rf::Object* c = parts.content;
    c->SetLocalScale({0.85f, 0.85f});  // laid out large, shown to fit the screen

    rf::Image* ribbon = ui::AddImage(c, "Ribbon", {0, 330}, {600, 110}, rf::Color::Rgb(0x4a5266), 24);
    ribbon->gradient = true;
    ribbon->gradientBottom = rf::Color::Rgb(0x262b38);
    ribbon->borderWidth = 5;
    ribbon->borderColor = ui::Palette::kTextDim;
    rf::Label* title = ui::AddLabel(c, "txtLose", "DEFEAT", {0, 330}, 72, ui::Palette::kText, true, 560);
    title->outlineWidth = 5;
    title->outlineColor = rf::Color::Rgb(0x11141c);
    ui::AddLabel(c, "Tip", "Make your hero stronger, or fight again with a power-up.", {0, 220}, 30,
                 ui::Palette::kTextDim, false, 760);

    // The video extras first: they are the way back into the fight.
    lose->btnVideoPw50 =
        ui::AddPressButton(c, "btnVideoPw50", "RETRY +50% ATK", {-190, 110}, {330, 84}, ui::Palette::kAction,
                           [lose] { lose->WatchVideoToRetryPWup50(); });
    lose->btnVideoGetCoin = ui::AddPressButton(c, "btnVideoGetCoin", "+300 GOLD", {190, 110}, {330, 84},
                                               ui::Palette::kGold, [lose] { lose->ClickGetCoinVideo(); });
    lose->btnUpgrade = ui::AddPressButton(c, "btnUpgrade", "UPGRADE", {-190, -20}, {330, 84},
                                          ui::Palette::kStamina, [lose] { lose->ClickUpgrade(); });
    lose->btnBuyHero = ui::AddPressButton(c, "btnBuyHero", "HEROES", {190, -20}, {330, 84}, ui::Palette::kGem,
                                          [lose] { lose->ClickBuyHero(); });
    lose->btnToMenu = ui::AddPressButton(c, "btnToMenu", "MENU", {-190, -200}, {300, 90}, ui::Palette::kCalm,
                                         [lose] { lose->ClickToMenu(); });
    lose->btnReplay = ui::AddPressButton(c, "btnReplay", "REPLAY", {190, -200}, {300, 90}, ui::Palette::kCalm,
                                         [lose] { lose->ClickReplay(); });
    rf::Object* rect = c->CreateChild("rectBlock");
    ui::PutImage(rect, {860, 680}, rf::Color{0, 0, 0, 110}, 24);
    // Has the size of the whole pop-up, so it must start inactive or it would darken the card.
    rect->SetActive(false);
    lose->rects.push_back(rect);
  });
}

}  // namespace game
