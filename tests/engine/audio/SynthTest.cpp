// The synthesis building blocks: note patterns, loop wrapping, filters and noise.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Sequencer.h"
#include "engine/audio/Synth.h"

namespace rf {
namespace {

// Sums the squared samples over the half-open range from `from` to `to`. `to` is cut to the
// buffer's size, so the default reaches the end, and a `from` at or past the end gives 0. The sum
// is not divided by length, so only spans of equal length compare fairly.
double Energy(const Synth::Buffer& b, size_t from = 0, size_t to = SIZE_MAX) {
  double sum = 0;
  const size_t end = std::min(to, b.size());
  for (size_t i = from; i < end; ++i) sum += static_cast<double>(b[i]) * b[i];
  return sum;
}

TEST(SynthTest, PatternsReadNotesHoldsRestsAndAccidentals) {
  struct Case {
    const char* steps;
    std::vector<SeqNote> notes;  // beat, length, midi
  };
  // Each token fills one step of half a beat. In the second case A4 plus two holds lasts 3 x 0.5 =
  // 1.5 beats, the rest takes step 3, and F#3 starts at step 4, beat 2.0. An unknown token such as
  // H4 still uses up its step, which is why C5 lands on beat 2.0.
  const Case cases[] = {
      {"C4 . E4 -", {{0, 0.5f, 60, 1}, {1.0f, 1.0f, 64, 1}}},
      {"A4 - - .  F#3 Bb2", {{0, 1.5f, 69, 1}, {2.0f, 0.5f, 54, 1}, {2.5f, 0.5f, 46, 1}}},
      {"x . x", {{0, 0.5f, 60, 1}, {1.0f, 0.5f, 60, 1}}},
      // A hold after a rest or an unknown token holds nothing.
      {". - H4 - C5", {{2.0f, 0.5f, 72, 1}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<SeqNote> notes = Sequencer::Pattern(c.steps, 0.5f);
    // Stops the test on a length mismatch, since the loop below indexes both vectors by the same
    // `i`.
    ASSERT_EQ(notes.size(), c.notes.size()) << c.steps;
    for (size_t i = 0; i < notes.size(); ++i) {
      EXPECT_FLOAT_EQ(notes[i].beat, c.notes[i].beat) << c.steps << " #" << i;
      EXPECT_FLOAT_EQ(notes[i].length, c.notes[i].length) << c.steps << " #" << i;
      EXPECT_FLOAT_EQ(notes[i].midi, c.notes[i].midi) << c.steps << " #" << i;
    }
  }
  std::vector<SeqNote> moved = Sequencer::Pattern("C4", 1, 8, 12, 0.5f);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_FLOAT_EQ(moved[0].beat, 8);
  EXPECT_FLOAT_EQ(moved[0].midi, 72);
  EXPECT_FLOAT_EQ(moved[0].gain, 0.5f);
  EXPECT_NEAR(Synth::NoteHz(69), 440.0f, 1e-3);
  EXPECT_NEAR(Synth::NoteHz(57), 220.0f, 1e-3);
}

TEST(SynthTest, LoopWrapsTheLastNoteRoundToTheStart) {
  // At 60 bpm one beat is one second. A note from beat 3.5 lasting a beat runs past the end.
  std::vector<SeqTrack> tracks = {{Instrument::Bass, 1.0f, {{3.5f, 1.0f, 45, 1.0f}}}};
  // The note ends at beat 4.5, so half a second of it lies beyond the four-beat length. Wrapping
  // folds that part back and keeps the size exact; without wrapping the buffer grows to hold it.
  Synth::Buffer loop = Sequencer::Render(tracks, 60, 4, true);
  Synth::Buffer open = Sequencer::Render(tracks, 60, 4, false);
  size_t fourSeconds = Synth::Count(4.0f);
  EXPECT_EQ(loop.size(), fourSeconds);
  EXPECT_GT(open.size(), fourSeconds);
  size_t quarter = Synth::Count(0.25f);
  EXPECT_GT(Energy(loop, 0, quarter), 100.0) << "the tail sounds at the start of the loop";
  EXPECT_LT(Energy(open, 0, quarter), 1e-9) << "without wrapping the start stays silent";
  // The loop's end runs straight into its start: no jump larger than the note's own steps.
  double largestStep = 0;
  for (size_t i = 1; i < loop.size(); ++i)
    largestStep = std::max(largestStep, std::fabs(double(loop[i]) - loop[i - 1]));
  // The seam is judged against the largest step between neighbouring samples inside the loop; a
  // bigger jump there would be heard as a click on each repeat.
  EXPECT_LE(std::fabs(double(loop.front()) - loop.back()), largestStep + 1e-6);
}

TEST(SynthTest, FiltersKeepTheirBandAndCutTheRest) {
  Synth::Buffer low = Synth::Tone(Wave::Sine, 0.5f, 200, 200);
  Synth::Buffer high = Synth::Tone(Wave::Sine, 0.5f, 6000, 6000);
  double lowEnergy = Energy(low), highEnergy = Energy(high);
  // The filters change their buffer in place, so each one gets a fresh copy and the reference
  // energies come from the untouched tones. The limits are on energy: 0.05 of it is about 0.22 of
  // the amplitude.
  Synth::Buffer lowThroughLowPass = low, highThroughLowPass = high;
  Synth::LowPass(lowThroughLowPass, 800, 800);
  Synth::LowPass(highThroughLowPass, 800, 800);
  EXPECT_GT(Energy(lowThroughLowPass), 0.7 * lowEnergy);
  EXPECT_LT(Energy(highThroughLowPass), 0.05 * highEnergy);
  Synth::Buffer lowThroughHighPass = low, highThroughHighPass = high;
  Synth::HighPass(lowThroughHighPass, 2000);
  Synth::HighPass(highThroughHighPass, 2000);
  EXPECT_LT(Energy(lowThroughHighPass), 0.05 * lowEnergy);
  EXPECT_GT(Energy(highThroughHighPass), 0.7 * highEnergy);
  Synth::Buffer band = low, offBand = high;
  Synth::BandPass(band, 200, 4);
  Synth::BandPass(offBand, 200, 4);
  EXPECT_GT(Energy(band), 0.5 * lowEnergy);
  EXPECT_LT(Energy(offBand), 0.05 * highEnergy);
}

TEST(SynthTest, NoiseIsFixedBySeedAndEnvelopesEndSilent) {
  EXPECT_EQ(Synth::Noise(0.1f, 5), Synth::Noise(0.1f, 5));
  EXPECT_NE(Synth::Noise(0.1f, 5), Synth::Noise(0.1f, 6));
  Synth::Buffer noise = Synth::Noise(0.1f, 5);
  EXPECT_LE(Synth::Peak(noise), 1.0f);
  EXPECT_GT(Synth::Peak(noise), 0.9f);
  for (auto shape : {0, 1}) {
    Synth::Buffer b = Synth::Tone(Wave::Square, 0.3f, 440, 440);
    shape == 0 ? Synth::Decay(b, 0.01f, 0.05f) : Synth::Adsr(b, 0.01f, 0.05f, 0.5f, 0.05f);
    EXPECT_NEAR(b.front(), 0.0f, 1e-6) << shape;
    // The last sample gets a looser tolerance than the first: it may still be slightly above zero.
    EXPECT_NEAR(b.back(), 0.0f, 0.01f) << shape;
  }
}

}  // namespace
}  // namespace rf
