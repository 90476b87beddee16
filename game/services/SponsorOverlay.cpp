#include "game/services/SponsorOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/fighter/BadLogic.h"
#include "game/shell/UiKit.h"

namespace game {
namespace {

constexpr rf::Vec2 kCardSize{820, 470};
constexpr rf::Vec2 kBarSize{600, 18};

// The sponsor's card: a water bottle drawn from shapes and a plain message (no brand).
void BuildCard(rf::Object* root, bool rewarded) {
  rf::Image* card = ui::AddPanel(root, "Card", {0, 10}, kCardSize);
  rf::Object* cardObject = card->Owner();
  ui::AddLabel(cardObject, "Sponsor", "SPONSOR", {0, 195}, 22, ui::Palette::kTextDim, true, 400);
  // The bottle: a body, a neck, a cap and a bright label band.
  ui::AddImage(cardObject, "Bottle", {-230, 10}, {110, 230}, rf::Color::Rgb(0x46c7a5), 30)->raycastTarget =
      false;
  ui::AddImage(cardObject, "Neck", {-230, 140}, {50, 50}, rf::Color::Rgb(0x46c7a5), 10)->raycastTarget =
      false;
  ui::AddImage(cardObject, "Cap", {-230, 172}, {62, 22}, ui::Palette::kAction, 6)->raycastTarget = false;
  ui::AddImage(cardObject, "Band", {-230, 10}, {110, 60}, ui::Palette::kGold)->raycastTarget = false;
  ui::AddLabel(cardObject, "BandText", "H2O", {-230, 10}, 28, rf::Color::Rgb(0x23314d), true, 110);
  rf::Label* title =
      ui::AddLabel(cardObject, "Title", "STAY HYDRATED", {110, 90}, 52, ui::Palette::kGold, true, 460);
  title->outlineWidth = 3;
  title->shrinkToFit = true;
  ui::AddLabel(cardObject, "Line", "Drink water between rounds.", {110, 20}, 30, ui::Palette::kText, false,
               460);
  ui::AddLabel(cardObject, "Reward",
               rewarded ? "Watch to the end for your reward" : "Thanks for playing Ragfight", {110, -40}, 24,
               ui::Palette::kTextDim, false, 460);
}

}  // namespace

SponsorOverlay* SponsorOverlay::Show(float seconds, bool rewarded, Answer answer) {
  rf::Scene* scene = rf::SceneManager::ActiveScene();
  if (!scene) return nullptr;
  rf::Object* root = scene->CreateObject(kObjectName);
  // A dimmer over everything that also takes every pointer, so nothing under it is pressed.
  rf::Image* dim = ui::AddDimmer(root);
  dim->color = rf::Color{4, 6, 14, 235};
  dim->overrideSorting = true;
  dim->sortingLayer = "UI";
  dim->orderInLayer = kSortingOrder;
  rf::Object* content = dim->Owner();
  BuildCard(content, rewarded);

  ui::AddImage(content, "ProgressBack", {-60, -185}, kBarSize, rf::Color{255, 255, 255, 40}, 9)
      ->raycastTarget = false;
  rf::Image* bar = ui::AddImage(content, "Progress", {-60, -185}, kBarSize, ui::Palette::kStamina, 9);
  bar->fillMethod = rf::FillMethod::Horizontal;
  bar->fillAmount = 0;
  bar->raycastTarget = false;
  rf::Label* left = ui::AddLabel(content, "Countdown", "", {290, -185}, 24, ui::Palette::kText, true, 80);

  auto* overlay = root->AddComponent<SponsorOverlay>();
  overlay->duration = std::max(0.1f, seconds);
  overlay->progress = bar;
  overlay->countdown = left;
  overlay->answer_ = std::move(answer);
  rf::Object* skip = ui::AddButton(content, kSkipButtonName, rewarded ? "Skip" : "Close", {330, 200},
                                   {130, 50}, ui::Palette::kCalm, nullptr)
                         ->Owner();
  rf::Button* skipButton = skip->GetComponent<rf::Button>();
  rf::Ref<SponsorOverlay> self(overlay);
  skipButton->onClick.AddListener([self] {
    if (SponsorOverlay* o = self.Get()) o->Skip();
  });
  // The card is the front-most thing: the back key skips it, as on a phone, and never reaches
  // the screen under it (the pause button, a panel's close).
  root->AddComponent<rf::BackHandler>()->button = skipButton;
  current.Reset(overlay);
  BadLogic::PAUSE(PauseHolder::VideoCard);
  return overlay;
}

float SponsorOverlay::Progress() const { return std::clamp(elapsed / duration, 0.0f, 1.0f); }

void SponsorOverlay::Update() {
  if (closed_) return;
  elapsed += rf::Time::UnscaledDeltaTime();
  if (progress) progress->fillAmount = Progress();
  if (countdown) {
    int seconds = static_cast<int>(std::ceil(std::max(0.0f, duration - elapsed)));
    countdown->text = std::to_string(seconds) + "s";
  }
  if (elapsed >= duration) Close(true);
}

void SponsorOverlay::Skip() { Close(false); }

void SponsorOverlay::OnDestroy() { LetGo(); }

void SponsorOverlay::LetGo() {
  if (releasedPause_) return;
  releasedPause_ = true;
  BadLogic::UNPAUSE(PauseHolder::VideoCard);
}

void SponsorOverlay::Close(bool completed) {
  if (closed_) return;
  closed_ = true;
  // Gone for the service at once, so a new request right after a skip is not refused.
  if (current.Get() == this) current.Reset();
  // The game runs again before the answer, so a reward that pauses (the get-ready count) holds
  // its own pause.
  LetGo();
  rf::Log::Info(completed ? "SponsorOverlay completed" : "SponsorOverlay skipped");
  Answer answer = std::move(answer_);
  answer_ = nullptr;
  rf::Object::Destroy(Owner());
  if (answer) answer(completed);
}

}  // namespace game
