/*
 * Plays the menus by itself: every update it gathers the active buttons of the loaded scenes,
 * notes since when each has been in view and taps at most one, if Wanted agrees.
 */
#include "game/survival/SurvivalBot.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/data/SurvivalData.h"
#include "game/economy/CoinManager.h"
#include "game/skills/FinishingTapper.h"

namespace game {

bool SurvivalBot::Wanted(const std::string& name) const {
  // The skip only when the gems cover it; back only when there is nothing to start.
  if (name == "btnOK") return CoinManager::Instance()->Gem() >= SurvivalData::GemSkip();
  int entries = SurvivalData::CountPlay() + SurvivalData::CountPlayVip() + SurvivalData::CountStatic();
  if (name == "btnBack") return entries <= 0;
  if (name == "btnStart") return entries > 0;
  return true;
}

void SurvivalBot::Update() {
  double now = rf::Time::RealTime();
  std::vector<rf::Button*> buttons;
  for (rf::Scene* scene : rf::SceneManager::LoadedScenes()) scene->FindComponents(buttons);
  // Built afresh from the active buttons, so a button that was hidden starts its wait again and
  // pointers to vanished buttons drop out.
  std::map<const rf::Button*, double> seen;
  for (rf::Button* b : buttons) {
    if (!b->Owner()->ActiveInHierarchy()) continue;
    auto it = seenSince_.find(b);
    seen[b] = it == seenSince_.end() ? now : it->second;
  }
  seenSince_ = std::move(seen);
  // lastTap_ starts at -10, so the first tap is not held back by this pause.
  if (now - lastTap_ < kReadSeconds) return;
  for (const std::string& name : taps) {
    if (!Wanted(name)) continue;
    for (rf::Button* b : buttons) {
      if (b->Owner()->Name() != name || !seenSince_.count(b)) continue;
      auto longer = readSecondsOf.find(name);
      float read = longer == readSecondsOf.end() ? kReadSeconds : longer->second;
      if (now - seenSince_[b] < read) continue;
      if (FinishingTapper::TapThroughInput(b)) {
        rf::Log::Info("AutoPlay taps " + name);
        lastTap_ = now;
        ++tapsDone;
        // One tap per update, since it may change the screen. A tap that fails lets the search go
        // on to the next candidate.
        return;
      }
    }
  }
}

}  // namespace game
