// The four sound tables and the synthesized clips behind them: every name the game plays is
// there, audible, short where it should be, looping where it should, and made the same way
// every time.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/shell/AudioClipLibrary.h"
#include "game/shell/AudioData.h"
#include "game/shell/AudioManager.h"
#include "game/shell/AudioUIManager.h"
#include "game/shell/MusicManager.h"
#include "game/shell/MusicMenuManager.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

// The tests load the four shipped tables and check the clips behind a handwritten list of names,
// then run the clip synthesis twice and compare the results. The last group writes small tables of
// its own into a temporary folder and checks how AudioData::Load treats bad or absent input.
// Numbered and Join build the name lists, with numbering that starts at 1: Numbered("Kick", 3)
// gives Kick1, Kick2 and Kick3.
std::vector<std::string> Numbered(const std::string& prefix, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Root mean square, a measure of loudness over the whole clip: samples 3 and 4 give sqrt(25 / 2),
// about 3.54. A clip without samples gives 0, which avoids dividing by zero.
double Rms(const rf::AudioClip& clip) {
  double sum = 0;
  for (int16_t s : clip.Samples()) sum += static_cast<double>(s) * s;
  return clip.Samples().empty() ? 0 : std::sqrt(sum / static_cast<double>(clip.Samples().size()));
}

// Names lists what must be present; a table may hold further entries without failing the test.
struct Table {
  const char* path;
  std::vector<std::string> names;
  float maxSeconds;  // effects stay short; music loops are a few bars
};

// The names are spelled out here and not read from the tables, so an entry lost from a table is
// noticed. A sound that gets a new variant needs its count raised here as well.
std::vector<Table> Tables() {
  return {
      {AudioManager::kTablePath,
       Join({{"Punch1", "Dead", "321Fight", "Win1", "Win2", "Lose1", "Lose2"},
             Numbered("Kick", 3),
             Numbered("TakeWP", 3),
             Numbered("WP_Collision", 6),
             Numbered("FM_Hurt", 4),
             Numbered("M_Hurt", 4),
             {"Finish_Him", "Finish_Her", "Kill_Him", "Kill_Her"}}),
       3.5f},
      {AudioUIManager::kTablePath,
       {"UI_Popup_Open", "UI_Back", "Click", "ClickBack", "UI_Tutorial_Click", "UI_Unlock", "UI_AddGold",
        "UI_AddGem", "SURVIVAL_SKIP", "SURVIVAL_END"},
       2.5f},
      {MusicManager::kTablePath,
       Join({Numbered("map", 5), {"Survival"}, Numbered("ThoiKen", 3), {"BGWin", "BGLose"}}), 20.0f},
      {MusicMenuManager::kTablePath, {"Menu1"}, 20.0f},
  };
}

TEST(AudioTablesTest, EveryNameTheGamePlaysIsInItsTableWithAnAudibleClip) {
  // The capture spans the loading of all four tables, so an entry that loads with a complaint
  // fails the test even if its clip is fine.
  rf::LogCapture log;
  for (const Table& table : Tables()) {
    AudioData data = AudioData::Load(table.path);
    for (const std::string& name : table.names) {
      const Sound* sound = data.Find(name);
      ASSERT_NE(sound, nullptr) << table.path << ": " << name;
      ASSERT_NE(sound->clip, nullptr) << table.path << ": " << name;
      const rf::AudioClip& clip = *sound->clip;
      // Samples are 16-bit with a top value of 32767, so 8000 asks for about a quarter of full
      // scale. The peak alone could come from a single click, which is why the next line also
      // checks the average level.
      EXPECT_GE(clip.PeakAmplitude(), 8000) << name;
      EXPECT_GE(Rms(clip), 1000) << name << " is too quiet overall";
      EXPECT_GT(clip.Length(), 0.02f) << name;
      EXPECT_LE(clip.Length(), table.maxSeconds) << name;
      EXPECT_GT(sound->fVolume, 0.0f) << name;
    }
  }
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST(AudioTablesTest, BackgroundPiecesLoopAndJinglesDoNot) {
  AudioData music = AudioData::Load(MusicManager::kTablePath);
  AudioData menu = AudioData::Load(MusicMenuManager::kTablePath);
  for (const std::string& name : Numbered("map", 5)) {
    ASSERT_NE(music.Find(name), nullptr);
    EXPECT_TRUE(music.Find(name)->loop) << name;
    // The loop flag in the table and the library's own answer are kept separately and must agree.
    EXPECT_TRUE(AudioClipLibrary::IsLoop(name)) << name;
  }
  for (const std::string& name : Join({Numbered("ThoiKen", 3), {"BGWin", "BGLose"}})) {
    EXPECT_FALSE(music.Find(name)->loop) << name;
  }
  EXPECT_TRUE(menu.Find("Menu1")->loop);
  // Each map has its own piece.
  for (int a = 1; a <= 5; ++a) {
    // Starting b at a + 1 compares each pair once, ten pairs for five maps.
    for (int b = a + 1; b <= 5; ++b) {
      EXPECT_NE(music.Find("map" + std::to_string(a))->clip->Samples(),
                music.Find("map" + std::to_string(b))->clip->Samples())
          << a << " " << b;
    }
  }
}

TEST(AudioTablesTest, SynthesisIsTheSameEveryTimeAndLeavesTheGameRandomAlone) {
  rf::Random::Seed(1);
  // This is the first value after seed 1. The seed is then set again, so if synthesis drew even
  // one number, the draw after it would be the second value and differ.
  uint64_t before = rf::Random::NextBits();
  rf::Random::Seed(1);
  std::vector<std::vector<float>> first;
  for (const std::string& name : AudioClipLibrary::Names()) first.push_back(AudioClipLibrary::Make(name));
  EXPECT_EQ(rf::Random::NextBits(), before) << "synthesis must not draw from the game's random source";
  // A different seed for the second round shows that the samples do not depend on the game's
  // random state.
  rf::Random::Seed(99);
  for (size_t i = 0; i < AudioClipLibrary::Names().size(); ++i) {
    const std::string& name = AudioClipLibrary::Names()[i];
    EXPECT_EQ(AudioClipLibrary::Make(name), first[i]) << name;
    EXPECT_FALSE(first[i].empty()) << name;
  }
  // An unknown name yields no samples, so callers can tell it from a real clip.
  EXPECT_TRUE(AudioClipLibrary::Make("NoSuchSound").empty());
}

// Points the resource root at a temporary folder for each test and puts the old one back
// afterwards. The root is shared by the whole process, so without that later tests would look for
// their resources in a deleted folder.
class AudioTableFileTest : public testing::Test {
 protected:
  void SetUp() override {
    savedRoot = rf::Resources::Root();
    rf::Resources::SetRoot(dir.Path().string());
    // Load is given names such as AudioData/Test, so the subfolder must exist before Write puts a
    // file there.
    std::filesystem::create_directories(dir.Path() / "AudioData");
  }
  void TearDown() override { rf::Resources::SetRoot(savedRoot); }
  void Write(const std::string& name, const std::string& text) {
    testsupport::WriteFile((dir.Path() / "AudioData" / (name + ".json")).string(), text);
  }
  testsupport::TempDir dir;
  std::string savedRoot;
};

TEST_F(AudioTableFileTest, LookupTakesTheFirstEntryAndBadEntriesAreSkippedWithALogLine) {
  Write("Test", R"({"Sounds": [
      {"sName": "Hit", "clip": "AudioData/Clips/Punch1", "fVolume": 0.5, "fPitch": 1.2},
      {"sName": "Hit", "clip": "AudioData/Clips/Dead", "fVolume": 0.9},
      7,
      {"sName": "Quiet"},
      {"sName": "Loud", "fVolume": "very"}
  ]})");
  rf::LogCapture log;
  AudioData data = AudioData::Load("AudioData/Test");
  // Five items are listed; the bare 7 is not an object and is dropped. Loud stays, since one bad
  // value costs just that value.
  ASSERT_EQ(data.Sounds.size(), 4u);
  const Sound* hit = data.Find("Hit");
  ASSERT_NE(hit, nullptr);
  EXPECT_FLOAT_EQ(hit->fVolume, 0.5f);
  EXPECT_FLOAT_EQ(hit->fPitch, 1.2f);
  EXPECT_FALSE(hit->loop);
  ASSERT_NE(hit->clip, nullptr);
  // The test writes no clip file under the temporary root, so the clip is found by its name and
  // not read from there.
  EXPECT_EQ(hit->clip->Name(), "AudioData/Clips/Punch1");
  // Defaults for what an entry leaves out; a wrong kind of value keeps the default too.
  const Sound* quiet = data.Find("Quiet");
  ASSERT_NE(quiet, nullptr);
  EXPECT_EQ(quiet->clip, nullptr);
  EXPECT_FLOAT_EQ(quiet->fVolume, 1.0f);
  EXPECT_FLOAT_EQ(data.Find("Loud")->fVolume, 1.0f);
  EXPECT_EQ(data.Find("hit"), nullptr) << "names match exactly";
  // One line is for the 7 and one for "very". Quiet, which merely leaves fields out, is not
  // reported.
  EXPECT_EQ(log.Count("Test.json"), 2) << "the bad entry and the bad volume, naming the file";
}

TEST_F(AudioTableFileTest, MissingOrMalformedTableGivesAnEmptyTableAndOneLogLine) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file
  };
  // The four cases are no file, text cut off in the middle, a key in the wrong case and an object
  // where an array belongs.
  const Case cases[] = {{"Absent", nullptr},
                        {"Broken", "{\"Sounds\": [ {"},
                        {"NoSounds", "{\"sounds\": []}"},
                        {"NotArray", "{\"Sounds\": {}}"}};
  for (const Case& c : cases) {
    if (c.text) Write(c.name, c.text);
    // A new capture for each case keeps the count of one line from including earlier cases.
    rf::LogCapture log;
    AudioData data = AudioData::Load(std::string("AudioData/") + c.name);
    EXPECT_TRUE(data.Sounds.empty()) << c.name;
    EXPECT_EQ(log.Lines().size(), 1u) << c.name;
    EXPECT_EQ(log.Count(c.name), 1) << c.name;
  }
}

}  // namespace
}  // namespace game
