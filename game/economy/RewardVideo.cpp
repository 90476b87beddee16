/*
 * Runs a shop button that pays a fixed reward for a watched video, a limited number of times.
 * Build assembles the button and sets the fields that Start later reads together with the saved
 * progress. Click asks for a video; its reward callback locks the button and pays at once, then
 * schedules Count, which saves the use and either unlocks the button or closes it for good until
 * the saved state is reset. `waiting_` covers the time between payment and Count.
 */
#include "game/economy/RewardVideo.h"

#include "engine/core/Object.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/GameData.h"
#include "game/economy/CoinManager.h"
#include "game/economy/RewardArt.h"
#include "game/economy/RewardPayout.h"
#include "game/services/RewardedVideo.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"

namespace game {

RewardVideo* RewardVideo::Build(rf::Object* parent, const std::string& name, rf::Vec2 position,
                                TypeReward type, VideoType videoType, int value) {
  rf::Button* button =
      ui::AddPressButton(parent, name, "", position, {240, 96}, ui::Palette::kStamina, nullptr);
  rf::Object* object = button->Owner();
  auto* video = object->AddComponent<RewardVideo>();
  video->btn = button;
  video->typeReward = type;
  video->typeVideo = videoType;
  video->iValue = value;
  // The listener holds a plain pointer to the component, which sits on the same object as the
  // button.
  button->onClick.AddListener([video] { video->Click(); });
  auto* play = object->CreateChild("Play")->AddComponent<MarkIcon>();
  play->kind = MarkKind::Play;
  play->size = {40, 40};
  play->Owner()->SetLocalPosition({-86, 14});
  AddRewardPicture(object, "Picture", type, {-40, 14}, 38);
  video->textValue = ui::AddLabel(object, "textValue", "", {34, 14}, 32, ui::Palette::kText, true, 110);
  video->textValue->shrinkToFit = true;
  video->rectCount = object->CreateChild("rectCount");
  video->textCountVideo =
      ui::AddLabel(video->rectCount, "textCountVideo", "", {0, -26}, 20, ui::Palette::kText, false, 220);
  video->rectLock = object->CreateChild("rectLock");
  ui::PutImage(video->rectLock, {240, 96}, rf::Color{12, 16, 28, 150}, 28)->raycastTarget = false;
  return video;
}

void RewardVideo::Start() {
  // Must come before ShowCount, which subtracts the uses from this maximum.
  if (typeVideo == VideoType::None) iMaxCount = 1;
  if (textValue) textValue->text = "+" + CoinManager::Convert(iValue);
  iCountVideo = GameData::GetCountVideoReward(typeReward, typeVideo);
  bRewarded = GameData::GetRewardVideo(typeReward, typeVideo);
  ShowCount();
  Lock();
  // A button that is not used up wakes on the next frame, as the shop page settles.
  if (!bRewarded) {
    TaskUtil::Schedule(
        this, [this] { Unlock(); }, 0.0f);
  }
}

void RewardVideo::Lock() {
  if (btn) btn->interactable = false;
  if (rectLock) rectLock->SetActive(true);
}

void RewardVideo::Unlock() {
  if (btn) btn->interactable = true;
  if (rectLock) rectLock->SetActive(false);
  if (rectCount) rectCount->SetActive(true);
}

void RewardVideo::ShowCount() {
  if (!textCountVideo) return;
  // With a maximum of 5 and 2 uses the text is "3 left today". A saved count at or above the
  // maximum reads as used up even without the flag.
  int left = iMaxCount - iCountVideo;
  textCountVideo->text = bRewarded || left <= 0 ? "Come back tomorrow" : std::to_string(left) + " left today";
}

void RewardVideo::Click() {
  if (waiting_ || bRewarded) return;
  RewardedVideo::Show(
      this,
      [this] {
        waiting_ = true;
        Lock();
        const char* event = nullptr;
        switch (typeReward) {
          case TypeReward::Gold:
            event = "RewardVideo_Gold";
            break;
          case TypeReward::Stamina:
            event = "RewardVideo_Stamina";
            break;
          case TypeReward::Gem:
            event = "RewardVideo_Gem";
            break;
          default:
            break;
        }
        // The event name also decides about the payment: for a kind without one, nothing is
        // credited or reported.
        if (event) {
          // The false keeps gems earned here out of the membership total.
          RewardPayout::Pay(typeReward, iValue, false);
          rf::Analytics::Send(event);
        }
        TaskUtil::Schedule(
            this, [this] { Count(); }, kCountDelay);
      },
      [this](const std::string& text) {
        // The message takes the place of the count line and stays until ShowCount next writes it.
        if (textCountVideo) textCountVideo->text = text;
      });
}

void RewardVideo::Count() {
  waiting_ = false;
  iCountVideo += 1;
  // The last use sets the flag and does not store the count: with a maximum of 5 the saved count
  // stays at 4, and Start relies on the flag. A button of type None gets here on its first use.
  if (iCountVideo >= iMaxCount) {
    bRewarded = true;
    GameData::SetRewardVideo(typeReward, typeVideo);
    Lock();
  } else {
    GameData::SetCountVideoReward(typeReward, typeVideo, iCountVideo);
    TaskUtil::Schedule(
        this, [this] { Unlock(); }, 0.0f);
  }
  // Comes last because the text depends on both the new count and `bRewarded`.
  ShowCount();
}

}  // namespace game
