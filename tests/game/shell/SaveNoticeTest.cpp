// The banner that tells the player progress cannot be saved: shown once when saving starts to
// fail, for a few seconds, with the reason in the game's words; not again while it goes on failing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Label.h"
#include "game/shell/SaveNotice.h"
#include "tests/support/FileFaults.h"
#include "tests/support/FreshGameTest.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

class SaveNoticeTest : public testsupport::FreshGameTest {};

TEST_F(SaveNoticeTest, ShowsOnceWhenSavingFailsThenHides) {
  testsupport::TempDir dir;
  std::string path = dir.File("p.db");
  { rf::PrefsStore::Open(path)->SetInt("COIN", 1); }
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  testsupport::HeldToFilePermissions asAUser;
  rf::LogCapture log;
  auto store = rf::PrefsStore::Open(path);
  rf::Prefs::SetCurrent(store.get());

  SaveNotice* notice = SaveNotice::Create();
  Frames(2);
  EXPECT_FALSE(notice->Showing()) << "nothing to tell before a write fails";
  rf::Prefs::SetInt("COIN", 2);
  Frames(1);
  ASSERT_TRUE(notice->Showing());
  EXPECT_EQ(notice->txtTitle->text, "Progress cannot be saved");
  EXPECT_EQ(notice->txtReason->text, "The profile file is read-only. Play goes on; the game keeps trying.");
  Frames(static_cast<int>(SaveNotice::kShowSeconds * 60) + 2);
  EXPECT_FALSE(notice->Showing());
  for (int i = 0; i < 5; ++i) {
    rf::Prefs::SetInt("COIN", 3 + i);
    Frames(1);
  }
  EXPECT_FALSE(notice->Showing()) << "told once while it goes on failing";
  rf::Prefs::SetCurrent(nullptr);
}

}  // namespace
}  // namespace game
