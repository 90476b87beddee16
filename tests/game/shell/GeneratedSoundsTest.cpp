// The sounds the build wrote (make_sounds) are the ones the game's recipes make today: every
// clip loaded from its file equals a fresh synthesis, sample for sample.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "game/shell/AudioClipLibrary.h"

namespace game {
namespace {

TEST(GeneratedSoundsTest, EveryFileEqualsTheSynthesizedSound) {
  rf::AudioClip::Reset();
  AudioClipLibrary::Install();
  ASSERT_FALSE(AudioClipLibrary::Names().empty());
  for (const std::string& name : AudioClipLibrary::Names()) {
    std::string path = std::string(AudioClipLibrary::kClipFolder) + name;
    SCOPED_TRACE(path);
    // Loading must not have fallen back to the recipe: the file is there.
    ASSERT_TRUE(std::filesystem::exists(rf::AudioClip::GeneratedFile(path)))
        << "not generated into " << rf::AudioClip::GeneratedFolder();
    std::shared_ptr<rf::AudioClip> loaded = rf::AudioClip::Load(path);
    std::shared_ptr<rf::AudioClip> made = rf::AudioClip::Generate(path);
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(loaded->Frequency(), made->Frequency());
    EXPECT_EQ(loaded->Samples(), made->Samples());
  }
  rf::AudioClip::Reset();
}

}  // namespace
}  // namespace game
