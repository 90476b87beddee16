/*
 * Runs the offer from tap to payment. ClickDoubleCoin asks for a rewarded video, its callback
 * leads to OnReward, and after a short delay the gold set by SetUp is credited and the owner's
 * callback runs. The flag paid_ guards the whole path, so one offer pays at most once.
 */
#include "game/battle/panels/UIDoubleCoin.h"

#include <cmath>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/panels/PanelFlow.h"
#include "game/battle/panels/StarShape.h"
#include "game/services/AllInOne.h"
#include "game/shell/PopUpKit.h"
#include "game/shell/TaskUtil.h"
#include "game/shell/UiKit.h"

namespace game {

void UIDoubleCoin::SetUp(int value, std::function<void()> a) {
  valueCoin = value;
  callbackDoubleUI = std::move(a);
}

void UIDoubleCoin::OnEnable() { ResetCheck(); }

void UIDoubleCoin::ResetCheck() {
  // Checked on enabling and on request, not in Update, so a change in video availability shows
  // only after another call.
  if (btnDoubleCoin) btnDoubleCoin->interactable = !paid_ && AllInOne::Instance().IsRewardedVideoAvailable();
}

void UIDoubleCoin::ClickDoubleCoin() {
  if (paid_) return;
  // The video's callback comes later, so it goes through a Ref and does nothing if the offer is
  // gone by then.
  rf::Ref<UIDoubleCoin> self(this);
  AllInOne::Instance().ShowRewardedVideo([self] {
    if (self) self->OnReward();
  });
}

void UIDoubleCoin::OnReward() {
  if (paid_) return;
  // Set before the delayed payment is scheduled, so a second reward arriving during the delay is
  // turned away.
  paid_ = true;
  rf::Analytics::Send("Click_Video_DoubleCoin");
  rf::Analytics::Send("Click_Video_DoubleCoin_" + panels::LevelTag());
  if (btnDoubleCoin) btnDoubleCoin->Owner()->SetActive(false);
  for (rf::Object* light : lights) {
    if (light) light->SetActive(false);
  }
  TaskUtil::Schedule(
      this,
      [this] {
        // The gold is credited before the panel is told.
        panels::CreditGold(valueCoin);
        if (callbackDoubleUI) callbackDoubleUI();
      },
      kPayDelay);
}

void UIDoubleCoin::Update() {
  // The two lights breathe out of step, drawing the eye to the offer.
  glow_ += rf::Time::UnscaledDeltaTime();
  for (size_t i = 0; i < lights.size(); ++i) {
    if (!lights[i]) continue;
    // The lights are half a turn apart: while one is at 1.12 the other is at 0.88.
    float s = 1 + 0.12f * std::sin(glow_ * 4 + static_cast<float>(i) * 3.14159f);
    lights[i]->SetLocalScale({s, s});
  }
}

void UIDoubleCoin::RegisterTemplate() {
  rf::Templates::Register(kTemplatePath, [](rf::Object& root) {
    auto* offer = root.AddComponent<UIDoubleCoin>();
    for (int i = 0; i < 2; ++i) {
      rf::Object* light = root.CreateChild(i == 0 ? "Light1" : "Light2");
      light->SetLocalPosition({i == 0 ? -175.0f : 175.0f, 0});
      auto* sparkle = light->AddComponent<StarShape>();
      sparkle->size = {64, 64};
      sparkle->raycastTarget = false;
      offer->lights[i] = light;
    }
    offer->btnDoubleCoin = ui::AddPressButton(&root, "btnDoubleCoin", "x2 GOLD", {0, 0}, {260, 76},
                                              ui::Palette::kGold, [offer] { offer->ClickDoubleCoin(); });
  });
}

}  // namespace game
