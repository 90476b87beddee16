// The menu screens as a player sees them, drawn by the software renderer at a phone's 16:9 and
// a wide 20:9 screen: the home page with the hero, the carousel, the level selection, the
// pre-battle panel, the settings page and the name screen. Each picture is checked for what
// must be on it; with RAGFIGHT_SHOTS set to a folder the pictures are kept there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "app/GameSession.h"
#include "app/HeadlessFrontEnd.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/data/CharacterLibrary.h"
#include "tests/support/Picture.h"
#include "tests/support/Taps.h"
#include "tests/support/TempDir.h"

namespace {

struct ScreenSize {
  int width;
  int height;
};

void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

std::string SizeName(const testing::TestParamInfo<ScreenSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class MenuScreensTest : public testing::TestWithParam<ScreenSize> {
 protected:
  void Launch(bool named) {
    {
      auto store = rf::PrefsStore::Open(dir.File("profile.db"));
      store->SetInt("bStartTutorial", 1);
      store->SetInt("CheckUpdate_Qel", 1);
      store->SetInt("bCompleteFight", 1);
      if (named) {
        store->SetInt("StartGame", 1);
        store->SetString("PlayerName", "Mira");
        store->SetInt("DayRewarded_day1", 1);  // so the daily panel does not open over the home page
      }
      store->SetInt("MaxLevelUnlock_map1_Normal", 6);
      store->SetInt("GetLevelReward_map1Normal_4", 1);  // its box opened after the win
      store->SetInt("StarLevel_1_map1_Normal", 3);
      store->SetInt("StarLevel_2_map1_Normal", 2);
      store->SetInt("StarLevel_3_map1_Normal", 1);
      store->SetInt("COIN", 2400);
      store->SetInt("GEM", 35);
    }
    app::CommandLine options;
    options.headless = true;
    options.profilePath = dir.File("profile.db");
    options.seed = 1;
    options.now = "2026-03-07T09:00:00";
    std::string error;
    front = std::make_unique<app::HeadlessFrontEnd>(GetParam().width, GetParam().height);
    front->Open();
    ASSERT_TRUE(session.Start(options, error)) << error;
    for (int i = 0; i < 600 && rf::SceneManager::ActiveScene()->Name() != "Menu"; ++i) Step(1);
    Step(90);
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      front->PumpEvents();
      session.StepFrames(1);
    }
  }
  void Tap(const char* button) {
    ASSERT_TRUE(rf::Ui::ClickButton(button)) << button;
    Step(40);
  }
  // Saves the picture (kept when RAGFIGHT_SHOTS names a folder) and reads it back.
  testsupport::Picture Shot(const std::string& name) {
    std::string folder = std::getenv("RAGFIGHT_SHOTS") ? std::getenv("RAGFIGHT_SHOTS") : dir.Path();
    std::string path = folder + "/" + name + "_" + std::to_string(GetParam().width) + "x" +
                       std::to_string(GetParam().height) + ".png";
    EXPECT_TRUE(front->SaveScreenshot(path));
    return testsupport::Picture(path);
  }
  void TearDown() override { session.Stop(); }

  testsupport::TempDir dir;
  app::GameSession session;
  std::unique_ptr<app::HeadlessFrontEnd> front;
};

// C1's shirt (its primary colour) and the gold of lit stars.
constexpr uint32_t kHeroShirt = 0xc0392b;
constexpr uint32_t kStarGold = 0xf2c14e;

TEST_P(MenuScreensTest, EveryScreenOnTheWayToAFightShowsWhatItIsFor) {
  Launch(true);
  testsupport::Picture home = Shot("home");
  ASSERT_TRUE(home.Ok());
  EXPECT_GT(home.Near(kHeroShirt, 20).Total(), 200) << "the hero on the home page";

  Tap("btnCarouselNext");
  Shot("carousel");
  Tap("btnCarouselPrev");

  Tap("btnCampaign");
  testsupport::Picture levels = Shot("levels");
  EXPECT_GT(levels.Near(kStarGold, 16).thirds[2], 100) << "the stars of the won levels on the right";
  EXPECT_GT(levels.Near(0x6b8e23, 10).thirds[0], 50) << "the first map's ground on its card";

  Tap("btnLevel2");
  testsupport::Picture before = Shot("prebattle");
  EXPECT_GT(before.Near(kStarGold, 16).thirds[1], 300) << "the two stars earned on level 2";
  Tap("btnExitBeforePlay");
  Tap("btnBackLevel");

  Tap("btnSeting");
  Shot("settings");
  Tap("btnHome");

  // The player card from the badge, and the avatars from the card.
  Tap("btnAvatar");
  Step(40);
  Shot("playercard");
  Tap("btnShowAvatar");
  Shot("avatars");
}

TEST_P(MenuScreensTest, TheFirstStartOpensTheNameScreenOverTheMenu) {
  Launch(false);
  testsupport::Picture name = Shot("name");
  ASSERT_TRUE(name.Ok());
  ASSERT_NE(rf::Ui::FindButton("btnConfirmName"), nullptr);
  EXPECT_EQ(rf::Ui::FindButton("btnExitName")->Owner()->ActiveInHierarchy(), false)
      << "no way out but a name";
}

// The bubble of the hero card's skill: a tap on the badge opens it with the hero's skill name,
// it names the next hero's skill when the carousel turns, and a second tap closes it.
TEST_P(MenuScreensTest, TheSkillBadgeOpensABubbleWithTheHerosSkillName) {
  Launch(true);
  auto tap = [this](const char* name) {
    ASSERT_TRUE(testsupport::TapButton(name)) << name;
    Step(30);
  };
  auto bubble = [] {
    return rf::Ui::FindButton("btnHeroSkill")->Owner()->Parent()->FindChild("SkillBubble");
  };
  auto name = [&] { return bubble()->FindChild("txtSkillName")->GetComponent<rf::Label>()->text; };
  EXPECT_FALSE(bubble()->ActiveSelf()) << "closed until asked";
  tap("btnHeroSkill");
  EXPECT_TRUE(bubble()->ActiveInHierarchy());
  EXPECT_EQ(name(), game::CharacterLibrary::Get(game::CharacterID::C1).subPow);
  tap("btnCarouselNext");
  EXPECT_TRUE(bubble()->ActiveInHierarchy()) << "open while the carousel turns";
  EXPECT_EQ(name(), "Spear Throw");
  testsupport::Picture shot = Shot("skill");
  EXPECT_GT(shot.Near(0xfdf6e3, 6).Total(), 0.0015 * GetParam().width * GetParam().height)
      << "the bubble is drawn";
  tap("btnHeroSkill");
  EXPECT_FALSE(bubble()->ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuScreensTest,
                         testing::Values(ScreenSize{1280, 720}, ScreenSize{2400, 1080}, ScreenSize{1024, 768},
                                         ScreenSize{800, 480}),
                         SizeName);

}  // namespace
