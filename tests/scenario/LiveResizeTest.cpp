// The menu screens on the way to a fight relayout when the window changes shape while they are
// shown: each one, opened at 1280x720 and then resized, lays out every widget exactly where the
// same screen opened at the new size puts it (the hero carousel, the level grid, the pre-battle
// panel and what lies around them), from 21:9 to 5:3 and 4:3; on the home page the stats card
// keeps clear of the campaign button under it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "app/GameSession.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widget.h"
#include "game/menus/HeroFigureView.h"
#include "tests/support/Taps.h"
#include "tests/support/TempDir.h"

namespace {

struct Resize {
  int width, height;
};

void PrintTo(const Resize& r, std::ostream* out) { *out << "1280x720 to " << r.width << "x" << r.height; }

// Where each shown widget sits on the canvas, by its path in the scene.
using Layout = std::map<std::string, rf::Rect>;

void Collect(const rf::Object& o, const std::string& path, Layout& out) {
  if (!o.ActiveSelf() || o.IsPendingDestroy()) return;
  std::string here = path + "/" + o.Name();
  for (const auto& c : o.Components()) {
    auto* widget = dynamic_cast<const rf::Widget*>(c.get());
    // The figures breathe: their size moves by itself.
    if (!widget || dynamic_cast<const game::HeroFigureView*>(widget)) continue;
    rf::Vec2 scale = o.LossyScale();
    out[here] = {o.Position(), {widget->size.x * std::abs(scale.x), widget->size.y * std::abs(scale.y)}};
  }
  for (const auto& child : o.Children()) Collect(*child, here, out);
}

class LiveResizeTest : public testing::TestWithParam<Resize> {
 protected:
  void TearDown() override {
    session.Stop();
    rf::Screen::SetSize(1280, 720);
  }
  // A returning player at the home page of a menu opened at `w` x `h`.
  void Open(int w, int h) {
    session.Stop();
    {
      auto store = rf::PrefsStore::Open(dir.File("p.db"));
      for (const char* key : {"bStartTutorial", "CheckUpdate_Qel", "bCompleteFight", "StartGame",
                              "DayRewarded_day1", "GetLevelReward_map1Normal_4", "RateUS"})
        store->SetInt(key, 1);
      store->SetInt("MaxLevelUnlock_map1_Normal", 3);
    }
    rf::Screen::SetSize(w, h);
    app::CommandLine options;
    options.headless = true;
    options.profilePath = dir.File("p.db");
    options.seed = 1;
    options.now = "2026-03-07T09:00:00";
    std::string error;
    ASSERT_TRUE(session.Start(options, error)) << error;
    for (int i = 0; i < 600 && rf::SceneManager::ActiveScene()->Name() != "Menu"; ++i) session.StepFrames(1);
    session.StepFrames(90);
  }
  void Tap(const char* name) {
    ASSERT_TRUE(testsupport::TapButton(name)) << name;
    session.StepFrames(60);
  }
  static Layout Now() {
    Layout layout;
    for (rf::Scene* scene : rf::SceneManager::LoadedScenes()) {
      for (const auto& root : scene->Roots()) Collect(*root, scene->Name(), layout);
    }
    return layout;
  }
  // The screen reached by `taps` from the home page, opened at the new size and opened at
  // 1280x720 and then resized, widget by widget. Both layouts go to `check`.
  void Compare(const std::vector<const char*>& taps, const std::function<void(const Layout&)>& check = {}) {
    const Resize& r = GetParam();
    Open(r.width, r.height);
    for (const char* name : taps) Tap(name);
    Layout fresh = Now();
    Open(1280, 720);
    for (const char* name : taps) Tap(name);
    rf::Screen::SetSize(r.width, r.height);
    session.StepFrames(2);
    Layout resized = Now();
    int moved = 0;
    for (const auto& [path, want] : fresh) {
      auto found = resized.find(path);
      if (found == resized.end()) continue;  // shown at one size only (a countdown, a toast)
      const rf::Rect& got = found->second;
      bool same = std::abs(got.center.x - want.center.x) < 1 && std::abs(got.center.y - want.center.y) < 1 &&
                  std::abs(got.size.x - want.size.x) < 1 && std::abs(got.size.y - want.size.y) < 1;
      if (!same && ++moved <= 5) {
        ADD_FAILURE() << path << " at (" << got.center.x << ", " << got.center.y << ") " << got.size.x << "x"
                      << got.size.y << " after the resize, (" << want.center.x << ", " << want.center.y
                      << ") " << want.size.x << "x" << want.size.y << " when opened at that size";
      }
    }
    EXPECT_EQ(moved, 0) << "widgets placed otherwise than on a screen opened at that size";
    EXPECT_GT(fresh.size(), 100u);
    if (check) {
      SCOPED_TRACE("opened at that size");
      check(fresh);
      SCOPED_TRACE("resized");
      check(resized);
    }
  }
  // The widget whose path ends with "/" + `name`.
  static const rf::Rect* Find(const Layout& layout, const std::string& name) {
    for (const auto& [path, rect] : layout) {
      if (path.size() > name.size() &&
          path.compare(path.size() - name.size() - 1, std::string::npos, "/" + name) == 0)
        return &rect;
    }
    return nullptr;
  }

  testsupport::TempDir dir;
  app::GameSession session;
};

TEST_P(LiveResizeTest, TheHomePageWithTheHeroCarousel) {
  // The hero's stats card stands above the campaign button with a clear gap.
  Compare({}, [](const Layout& layout) {
    const rf::Rect* card = Find(layout, "HeroStats");
    const rf::Rect* campaign = Find(layout, "btnCampaign");
    ASSERT_TRUE(card && campaign);
    float cardBottom = card->center.y - card->size.y / 2;
    float campaignTop = campaign->center.y + campaign->size.y / 2;
    float gap = cardBottom - campaignTop;
    EXPECT_GE(gap, campaign->size.y / 10)
        << "stats card bottom " << cardBottom << ", campaign top " << campaignTop;
  });
}

TEST_P(LiveResizeTest, TheLevelGrid) { Compare({"btnCampaign"}); }

TEST_P(LiveResizeTest, ThePreBattlePanel) { Compare({"btnCampaign", "btnLevel2"}); }

INSTANTIATE_TEST_SUITE_P(Screens, LiveResizeTest,
                         testing::Values(Resize{2400, 1080}, Resize{800, 480}, Resize{1024, 768}),
                         [](const testing::TestParamInfo<Resize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
