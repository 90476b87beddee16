/*
 * Fills a pop-up card from the player's saved data and level progress. Show stores the closing
 * callback, starts the pop-up and refreshes the fields; the OK button calls Hide, which passes
 * that callback on through the closing animation. The labels and images are optional and skipped
 * when null, but anim and the PlayerLevelManager instance must exist before Show.
 */
#include "game/battle/panels/UIInforPlayer.h"

#include <array>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/GameData.h"
#include "game/data/SettingData.h"
#include "game/economy/PlayerLevelManager.h"
#include "game/shell/AnimatorPopUpScript.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/UiKit.h"

namespace game {

rf::Color UIInforPlayer::AvatarColor(int index) {
  static constexpr std::array<uint32_t, 8> kColors{0xe4572e, 0x3d6fb6, 0x7ed957, 0xf2c14e,
                                                   0x9b5de5, 0x4fd1e8, 0xf15bb5, 0xa9b4c8};
  // Avatars count from 1 and wrap round the eight colours: 1 gives entry 0, 8 gives entry 7, 9
  // gives entry 0 again. The size is added before the second remainder because C++ keeps the sign
  // of a negative one: index 0 gives -1, then 7.
  int i = ((index - 1) % static_cast<int>(kColors.size()) + static_cast<int>(kColors.size())) %
          static_cast<int>(kColors.size());
  return rf::Color::Rgb(kColors[i]);
}

void UIInforPlayer::Show(std::function<void()> cb) {
  callback = std::move(cb);
  anim->show();
  UpdateName();
  PlayerLevelManager* levels = PlayerLevelManager::Instance();
  // The ring's fill is the progress within the current level, drawn from the same level and
  // experience as the texts below.
  if (imgFill) imgFill->fillAmount = levels->Progress(levels->currentLevel, levels->currentExp);
  if (textExp) textExp->text = levels->GetInforExp();
  if (textLevel) textLevel->text = std::to_string(levels->currentLevel);
  if (textLevelNext) textLevelNext->text = std::to_string(levels->currentLevel + 1);
  indexAvatar = GameData::IndexAvatar();
  avatarPath = "icon/icon-" + std::to_string(indexAvatar);
  if (imgAvatar) imgAvatar->color = AvatarColor(indexAvatar);
}

void UIInforPlayer::Hide() {
  // The callback is handed to the animation rather than run here, and it may be empty.
  anim->hide([this] {
    if (callback) callback();
  });
}

void UIInforPlayer::UpdateName() {
  if (textName) textName->text = SettingData::PlayerName();
}

// Reads the saved index again, so the new choice must be stored in GameData before this call.
// Unlike Show, it also tells the listener.
void UIInforPlayer::UpdateAvatar() {
  indexAvatar = GameData::IndexAvatar();
  avatarPath = "icon/icon-" + std::to_string(indexAvatar);
  if (imgAvatar) imgAvatar->color = AvatarColor(indexAvatar);
  if (onAvatarChanged) onAvatarChanged(indexAvatar);
}

void UIInforPlayer::RegisterTemplate() {
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    auto* card = root.AddComponent<UIInforPlayer>();
    PopUpParts parts = ui::AddPopUp(root, {760, 460});
    card->anim = parts.anim;
    rf::Object* c = parts.content;
    // The avatar inside its level ring.
    rf::Image* track = ui::AddImage(c, "Ring", {-220, 40}, {230, 230}, rf::Color::Rgb(0x141c2e));
    track->shape = rf::ImageShape::Ellipse;
    // The same size and place as the dark track, so the unfilled part shows the track. The avatar,
    // 180 across, covers the middle and leaves a ring 25 wide.
    card->imgFill = ui::AddImage(c, "imgFill", {-220, 40}, {230, 230}, ui::Palette::kGold);
    card->imgFill->shape = rf::ImageShape::Ellipse;
    card->imgFill->fillMethod = rf::FillMethod::Radial360;
    // This colour and the label texts below are placeholders until Show fills the card.
    card->imgAvatar = ui::AddImage(c, "imgAvatar", {-220, 40}, {180, 180}, AvatarColor(1));
    card->imgAvatar->shape = rf::ImageShape::Ellipse;
    card->imgAvatar->borderWidth = 6;
    card->imgAvatar->borderColor = ui::Palette::kPanel;
    card->textName = ui::AddLabel(c, "textName", "", {110, 120}, 46, ui::Palette::kText, true, 420);
    ui::AddLabel(c, "LevelCaption", "LEVEL", {10, 30}, 26, ui::Palette::kTextDim, true, 140);
    card->textLevel = ui::AddLabel(c, "textLevel", "1", {10, -20}, 60, ui::Palette::kGold, true, 140);
    ui::AddLabel(c, "Arrow", ">", {110, -20}, 50, ui::Palette::kTextDim, true, 60);
    card->textLevelNext =
        ui::AddLabel(c, "textLevelNext", "2", {210, -20}, 46, ui::Palette::kTextDim, true, 140);
    card->textExp = ui::AddLabel(c, "textExp", "", {110, -100}, 32, ui::Palette::kText, false, 420);
    ui::AddPressButton(c, "btnClose", "OK", {0, -180}, {220, 70}, ui::Palette::kCalm,
                       [card] { card->Hide(); });
  });
}

}  // namespace game
