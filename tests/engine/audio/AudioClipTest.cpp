// Clips: the WAV codec, loading by resource path (file first, then generator), and failures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace rf {
namespace {

// Builds WAV bytes by hand, decodes them and checks samples, rates and error texts, then tests how
// clips are found by path. U32 and U16 write numbers low byte first, as WAV requires, and Wav
// assembles them into a file. The load tests share a fixture that points the resource root and the
// generated-sounds folder at a temporary directory. A clip there comes from a recorded file, else
// a generated file, else its generator, and the sample values or counts differ by source to show
// which one was used.
std::string U32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

// Low byte first: 1000 is 0x03E8 and becomes E8 03.
std::string U16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// A WAV file with the given format fields and raw data bytes.
std::string Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data) {
  // After the rate come bytes per second and bytes per frame. For 44100 Hz, two channels and 16
  // bits these are 176400 and 4.
  std::string fmt = U16(format) + U16(channels) + U32(rate) + U32(rate * channels * bits / 8) +
                    U16(static_cast<uint16_t>(channels * bits / 8)) + U16(bits);
  // The 16 is the size of the fmt fields. The RIFF size covers what follows it: 36 bytes of
  // headers plus the data.
  std::string body =
      "WAVE" + std::string("fmt ") + U32(16) + fmt + "data" + U32(static_cast<uint32_t>(data.size())) + data;
  return "RIFF" + U32(static_cast<uint32_t>(body.size())) + body;
}

TEST(AudioClipTest, WavRoundTripKeepsRateAndSamples) {
  AudioClip clip("test", 22050, {0, 1000, -1000, 32767, -32768, 12});
  std::string error;
  auto back = WavFile::Decode(WavFile::Encode(clip), "back", error);
  ASSERT_NE(back, nullptr) << error;
  EXPECT_EQ(back->Frequency(), 22050);
  EXPECT_EQ(back->Samples(), clip.Samples());
  // The magnitude of -32768 does not fit a signed 16-bit value, so the peak has to be held in a
  // wider type.
  EXPECT_EQ(back->PeakAmplitude(), 32768);
}

TEST(AudioClipTest, WavDecodesStereoAndEightBitToMono) {
  // Stereo 16-bit: (1000, 3000) -> 2000, (-400, 0) -> -200.
  std::string stereo = U16(1000) + U16(3000) + U16(static_cast<uint16_t>(-400)) + U16(0);
  std::string error;
  auto clip = WavFile::Decode(Wav(1, 2, 44100, 16, stereo), "stereo", error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->Frequency(), 44100);
  EXPECT_EQ(clip->Samples(), (std::vector<int16_t>{2000, -200}));
  // 8-bit is unsigned around 128.
  auto eight = WavFile::Decode(Wav(1, 1, 8000, 8, std::string{'\x80', '\xFF', '\x00'}), "eight", error);
  ASSERT_NE(eight, nullptr) << error;
  // Each byte b becomes (b - 128) * 256: 0x80 gives 0, 0xFF gives 32512 and 0x00 gives -32768.
  EXPECT_EQ(eight->Samples(), (std::vector<int16_t>{0, 127 * 256, -128 * 256}));
}

TEST(AudioClipTest, WavFaultsAreReportedNotCrashed) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* error;
  };
  std::string good = Wav(1, 1, 22050, 16, U16(5) + U16(6));
  // Each entry breaks one thing in an otherwise plausible file. good.substr(12, 24) is the fmt
  // chunk alone: it skips the 12 bytes of RIFF, size and WAVE, then takes an 8-byte chunk header
  // and 16 bytes of fields.
  const Case cases[] = {
      {"empty", "", "not a RIFF/WAVE file"},
      {"other container", "RIFX" + good.substr(4), "not a RIFF/WAVE file"},
      {"no fmt", "RIFF" + U32(12) + "WAVE" + "data" + U32(2) + U16(1), "no fmt chunk"},
      {"no data", "RIFF" + U32(28) + "WAVE" + good.substr(12, 24), "no data chunk"},
      {"float samples", Wav(3, 1, 22050, 32, U32(0)), "unsupported format"},
      {"24-bit", Wav(1, 1, 22050, 24, "abc"), "unsupported format"},
      {"six channels", Wav(1, 6, 22050, 16, std::string(12, '\0')), "unsupported format"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(WavFile::Decode(c.bytes, "x", error), nullptr) << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
  // A data chunk cut short keeps the whole samples it has.
  std::string cut = good.substr(0, good.size() - 1);
  std::string error;
  auto clip = WavFile::Decode(cut, "cut", error);
  ASSERT_NE(clip, nullptr) << error;
  // The header still promises four data bytes but three remain: the sample 5 and half of the
  // sample 6, which is dropped.
  EXPECT_EQ(clip->Samples(), std::vector<int16_t>{5});
}

TEST(AudioClipTest, FloatsAreClippedAndNonFiniteBecomesSilence) {
  auto clip = AudioClip::FromFloats("f", 1000, {0.5f, 2.0f, -3.0f, std::nanf(""), 0.0f});
  // 0.5 * 32767 is 16383.5 and rounds to 16384. Values beyond 1 are clipped to it first, so the
  // negative limit is -32767 and not -32768.
  EXPECT_EQ(clip->Samples(), (std::vector<int16_t>{16384, 32767, -32767, 0, 0}));
  // Five samples at 1000 Hz last 0.005 seconds.
  EXPECT_FLOAT_EQ(clip->Length(), 0.005f);
}

// Root, sounds folder and clip cache belong to the classes, not to a test, so SetUp saves both
// paths and TearDown puts them back. Reset runs at both ends to keep one test's clips from
// reaching another. The temporary directory is a member and thus outlives TearDown.
class AudioClipLoadTest : public testing::Test {
 protected:
  void SetUp() override {
    savedRoot = Resources::Root();
    savedSounds = AudioClip::GeneratedFolder();
    Resources::SetRoot((dir.Path() / "resources").string());
    AudioClip::SetGeneratedFolder((dir.Path() / "sounds").string());
    AudioClip::Reset();
  }
  void TearDown() override {
    AudioClip::Reset();
    Resources::SetRoot(savedRoot);
    AudioClip::SetGeneratedFolder(savedSounds);
  }
  void WriteResource(const std::string& path, const std::string& bytes) {
    WriteFile(dir.Path() / "resources" / path, bytes);
  }
  void WriteGenerated(const std::string& path, const std::string& bytes) {
    WriteFile(dir.Path() / "sounds" / path, bytes);
  }
  // Creates parent folders such as Sfx first. The call inside must stay qualified: the plain name
  // would find this member again and recurse without end.
  static void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    testsupport::WriteFile(file.string(), bytes);
  }
  testsupport::TempDir dir;
  std::string savedRoot;
  std::string savedSounds;
};

TEST_F(AudioClipLoadTest, GeneratorMakesTheClipOnceAndCachesIt) {
  int calls = 0;
  AudioClip::RegisterGenerator("Sfx/Beep", [&calls] {
    ++calls;
    return std::vector<float>(100, 0.25f);
  });
  auto first = AudioClip::Load("Sfx/Beep");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "Sfx/Beep");
  // A generator returns bare samples, so the clip takes the common synthesis rate.
  EXPECT_EQ(first->Frequency(), AudioClip::kSynthRate);
  EXPECT_EQ(first->Samples().size(), 100u);
  // Compares pointers: the second Load must hand back the same object, not an equal copy.
  EXPECT_EQ(AudioClip::Load("Sfx/Beep"), first);
  EXPECT_EQ(calls, 1);
  // Generate bypasses the cache: tools and tests get a fresh rendering.
  EXPECT_NE(AudioClip::Generate("Sfx/Beep"), first);
  EXPECT_EQ(calls, 2);
}

TEST_F(AudioClipLoadTest, RecordedFileReplacesTheGeneratorAndBadFileFallsBackWithALogLine) {
  AudioClip::RegisterGenerator("Sfx/Hit", [] { return std::vector<float>(10, 0.5f); });
  AudioClip::RegisterGenerator("Sfx/Broken", [] { return std::vector<float>(7, 0.5f); });
  // Rate and samples both differ from what the generator would give, so the result shows which
  // source was used.
  WriteResource("Sfx/Hit.wav", WavFile::Encode(AudioClip("x", 8000, {1, 2, 3})));
  WriteResource("Sfx/Broken.wav", "not a wav at all");
  LogCapture log;
  auto hit = AudioClip::Load("Sfx/Hit");
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->Frequency(), 8000);
  EXPECT_EQ(hit->Samples(), (std::vector<int16_t>{1, 2, 3}));
  EXPECT_TRUE(log.Lines().empty());

  auto broken = AudioClip::Load("Sfx/Broken");
  ASSERT_NE(broken, nullptr);
  // Seven samples is the generator's length, so the unreadable file was passed over and the clip
  // still loads.
  EXPECT_EQ(broken->Samples().size(), 7u);
  EXPECT_EQ(log.Count("Broken.wav: not a RIFF/WAVE file"), 1);
}

TEST_F(AudioClipLoadTest, GeneratedFileIsReadInsteadOfSynthesizingAndRecordedFileStillWins) {
  int calls = 0;
  // One counter serves three generators, so a count of zero further down clears Made and Recorded
  // together.
  auto counted = [&calls] {
    ++calls;
    return std::vector<float>(5, 0.5f);
  };
  AudioClip::RegisterGenerator("Sfx/Made", counted);
  AudioClip::RegisterGenerator("Sfx/Recorded", counted);
  AudioClip::RegisterGenerator("Sfx/Garbled", counted);
  WriteGenerated("Sfx/Made.wav", WavFile::Encode(AudioClip("x", AudioClip::kSynthRate, {4, 5, 6})));
  // Recorded has a file in both folders; the samples 9, 9 can come only from the one under
  // resources.
  WriteGenerated("Sfx/Recorded.wav", WavFile::Encode(AudioClip("x", AudioClip::kSynthRate, {4})));
  WriteResource("Sfx/Recorded.wav", WavFile::Encode(AudioClip("x", 8000, {9, 9})));
  WriteGenerated("Sfx/Garbled.wav", "RIFF....junk");
  // A file for a path nothing generates is not a sound of the game: it is never read.
  WriteGenerated("Sfx/Orphan.wav", WavFile::Encode(AudioClip("x", 8000, {1})));
  LogCapture log;

  auto made = AudioClip::Load("Sfx/Made");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name(), "Sfx/Made");
  EXPECT_EQ(made->Samples(), (std::vector<int16_t>{4, 5, 6}));
  auto recorded = AudioClip::Load("Sfx/Recorded");
  ASSERT_NE(recorded, nullptr);
  EXPECT_EQ(recorded->Samples(), (std::vector<int16_t>{9, 9}));
  // Still zero after two loads: a readable file spares the synthesis.
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(log.Lines().empty());

  auto garbled = AudioClip::Load("Sfx/Garbled");
  ASSERT_NE(garbled, nullptr);
  EXPECT_EQ(garbled->Samples().size(), 5u);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log.Count("sounds/Sfx/Garbled.wav: not a RIFF/WAVE file"), 1);
  // The file is valid, so the null result comes from the path having no generator.
  EXPECT_EQ(AudioClip::Load("Sfx/Orphan"), nullptr);
}

// A generated file knows its length at once and reads its samples only when they are asked
// for (a run without a sound device never asks); a file gone by then plays as silence.
TEST_F(AudioClipLoadTest, AGeneratedClipReadsItsSamplesWhenFirstAskedFor) {
  for (const char* path : {"Sfx/Kept", "Sfx/Gone"}) {
    AudioClip::RegisterGenerator(path, [] { return std::vector<float>(3, 0.5f); });
    WriteGenerated(std::string(path) + ".wav", WavFile::Encode(AudioClip("x", 11025, {7, -8, 9, 300})));
  }
  LogCapture log;
  auto kept = AudioClip::Load("Sfx/Kept");
  auto gone = AudioClip::Load("Sfx/Gone");
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(gone, nullptr);
  // Removed after Load but before anything asks for samples. The checks that follow therefore show
  // that rate, count and length were already known.
  std::filesystem::remove(dir.Path() / "sounds" / "Sfx/Gone.wav");
  for (const auto& clip : {kept, gone}) {
    EXPECT_EQ(clip->Frequency(), 11025);
    EXPECT_EQ(clip->SampleCount(), 4u);
    EXPECT_FLOAT_EQ(clip->Length(), 4.0f / 11025);
  }
  EXPECT_EQ(kept->Samples(), (std::vector<int16_t>{7, -8, 9, 300}));
  EXPECT_EQ(kept->PeakAmplitude(), 300);
  // Must stay ahead of gone->Samples(): the missing file is reported when its samples are first
  // needed, not earlier.
  EXPECT_TRUE(log.Lines().empty());
  // The silence keeps the known length of four samples, so the clip lasts as long as it would
  // have.
  EXPECT_EQ(gone->Samples(), (std::vector<int16_t>(4, 0)));
  EXPECT_EQ(log.Count("Gone.wav: cannot read its samples any more; it plays as silence"), 1);
}

TEST_F(AudioClipLoadTest, GeneratedFilePathsStayInsideTheFolder) {
  // No such file was written; the function only forms the path.
  EXPECT_EQ(AudioClip::GeneratedFile("Sfx/Made"), (dir.Path() / "sounds" / "Sfx/Made.wav").string());
  // An empty string means refusal: for paths that climb out of the folder, even after entering a
  // subfolder, for absolute paths and for an empty one.
  EXPECT_EQ(AudioClip::GeneratedFile("../outside"), "");
  EXPECT_EQ(AudioClip::GeneratedFile("Sfx/../../outside"), "");
  EXPECT_EQ(AudioClip::GeneratedFile("/etc/passwd"), "");
  EXPECT_EQ(AudioClip::GeneratedFile(""), "");
}

TEST_F(AudioClipLoadTest, MissingClipLogsItsPathAndLoadsNothing) {
  LogCapture log;
  // With neither a file nor a generator, Load returns null and logs the path once.
  EXPECT_EQ(AudioClip::Load("Sfx/Nothing"), nullptr);
  EXPECT_EQ(log.Count("AudioClip Sfx/Nothing: no such clip"), 1);
}

}  // namespace
}  // namespace rf
