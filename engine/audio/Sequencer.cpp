/*
 * Reads text step patterns into timed notes and renders them to audio. Pattern makes one list of
 * notes and Repeat copies such a list along the time line; put into tracks, they go to Render,
 * which has Voice synthesize each note as a buffer of its own and adds it to the output at its
 * beat. Positions stay in beats until Render turns them into seconds. Nothing is kept between
 * calls, so equal input gives equal samples.
 */
#include "engine/audio/Sequencer.h"

#include <cctype>
#include <cmath>

namespace rf {
namespace {

// "C4" -> 60, "F#3" -> 54, "Bb2" -> 46; -1 when it is not a note.
float ParseNote(std::string_view token) {
  if (token.empty()) return -1;
  static constexpr int kOffsets[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])));
  if (letter < 'A' || letter > 'G') return -1;
  int semitone = kOffsets[letter - 'A'];
  size_t i = 1;
  if (i < token.size() && (token[i] == '#' || token[i] == 'b')) {
    semitone += token[i] == '#' ? 1 : -1;
    ++i;
  }
  if (i >= token.size()) return -1;
  int octave = 0;
  bool negative = false;
  if (token[i] == '-') {
    negative = true;
    ++i;
  }
  if (i >= token.size()) return -1;
  for (; i < token.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(token[i]))) return -1;
    octave = octave * 10 + (token[i] - '0');
  }
  if (negative) octave = -octave;
  // The + 1 makes C-1 note 0. "Bb2" gives (2 + 1) * 12 + 11 - 1 = 46. Anything below C-1 comes out
  // negative, which Pattern takes for a rest.
  return static_cast<float>((octave + 1) * 12 + semitone);
}

}  // namespace

std::vector<SeqNote> Sequencer::Pattern(std::string_view steps, float stepBeats, float startBeat,
                                        float transpose, float gain) {
  std::vector<SeqNote> notes;
  bool holding = false;  // the last step was a note or its hold
  int step = 0;
  size_t at = 0;
  while (at < steps.size()) {
    while (at < steps.size() && std::isspace(static_cast<unsigned char>(steps[at]))) ++at;
    if (at >= steps.size()) break;
    size_t end = at;
    while (end < steps.size() && !std::isspace(static_cast<unsigned char>(steps[end]))) ++end;
    std::string_view token = steps.substr(at, end - at);
    at = end;
    // Worked out from the step count instead of summed up, so rounding doesn't build up. Rests and
    // holds count as steps too.
    float beat = startBeat + static_cast<float>(step) * stepBeats;
    ++step;
    if (token == "-") {
      // With stepBeats 0.5, "C4 - -" becomes one note 1.5 beats long. A rest ends the hold, so "C4
      // . -" leaves C4 at 0.5.
      if (holding && !notes.empty()) notes.back().length += stepBeats;
      continue;
    }
    float midi = token == "x" ? 60.0f : ParseNote(token);
    // Tested before the transpose is added, so transposing down can't turn a note into a rest.
    if (midi < 0) {
      holding = false;
      continue;
    }
    notes.push_back({beat, stepBeats, midi + transpose, gain});
    holding = true;
  }
  return notes;
}

std::vector<SeqNote> Sequencer::Repeat(const std::vector<SeqNote>& notes, int times, float everyBeats) {
  std::vector<SeqNote> out;
  for (int t = 0; t < times; ++t) {
    for (SeqNote n : notes) {
      n.beat += static_cast<float>(t) * everyBeats;
      out.push_back(n);
    }
  }
  return out;
}

// Pitched instruments add time after `seconds` for their tail; the drums have fixed lengths and
// ignore `midi` and `seconds`. Only Snare and Hat use `seed`.
Synth::Buffer Sequencer::Voice(Instrument instrument, float midi, float seconds, uint32_t seed) {
  float hz = Synth::NoteHz(midi);
  switch (instrument) {
    case Instrument::Lead: {
      float release = 0.06f;
      Synth::Buffer b = Synth::Tone(Wave::Square, seconds + release, hz, hz, 1.0f, 0.25f);
      // A second voice a few cents up thickens it.
      Synth::Buffer vib = Synth::Tone(Wave::Square, seconds + release, hz * 1.004f, hz * 1.004f, 1.0f, 0.25f);
      for (size_t i = 0; i < b.size(); ++i) b[i] = 0.6f * b[i] + 0.4f * vib[i];
      Synth::LowPass(b, 5000, 3000);
      Synth::Adsr(b, 0.005f, 0.08f, 0.7f, release);
      return b;
    }
    case Instrument::Square: {
      Synth::Buffer b = Synth::Tone(Wave::Square, seconds + 0.04f, hz, hz, 1.0f, 0.5f);
      Synth::LowPass(b, 4000, 4000);
      Synth::Adsr(b, 0.004f, 0.05f, 0.6f, 0.04f);
      return b;
    }
    case Instrument::Bass: {
      Synth::Buffer b = Synth::Tone(Wave::Triangle, seconds + 0.03f, hz, hz, 1.0f);
      Synth::Adsr(b, 0.004f, 0.1f, 0.8f, 0.03f);
      return b;
    }
    case Instrument::Pluck: {
      Synth::Buffer b = Synth::Tone(Wave::Square, seconds + 0.15f, hz, hz, 1.0f, 0.5f);
      Synth::LowPass(b, 6000, 500);
      // The level starts falling right after the attack, however long the note is; `seconds` only
      // decides where the tail is cut.
      Synth::Decay(b, 0.002f, 0.18f);
      return b;
    }
    case Instrument::Bell: {
      Synth::Buffer b = Synth::Fm(seconds + 0.5f, hz, hz, 3.5f, 2.5f, 0.2f);
      Synth::Decay(b, 0.002f, 0.35f);
      return b;
    }
    case Instrument::Pad: {
      float release = 0.25f;
      Synth::Buffer a = Synth::Tone(Wave::Saw, seconds + release, hz * 0.997f, hz * 0.997f);
      Synth::Buffer b = Synth::Tone(Wave::Saw, seconds + release, hz * 1.003f, hz * 1.003f);
      for (size_t i = 0; i < a.size(); ++i) a[i] = 0.5f * (a[i] + b[i]);
      Synth::LowPass(a, 1400, 1400);
      Synth::Adsr(a, 0.12f, 0.2f, 0.8f, release);
      return a;
    }
    case Instrument::Kick: {
      Synth::Buffer b = Synth::Tone(Wave::Sine, 0.22f, 150, 42);
      Synth::Decay(b, 0.001f, 0.09f);
      return b;
    }
    case Instrument::Snare: {
      Synth::Buffer noise = Synth::Noise(0.18f, seed, 0.8f);
      Synth::HighPass(noise, 1200);
      Synth::Decay(noise, 0.001f, 0.05f);
      Synth::Buffer body = Synth::Tone(Wave::Triangle, 0.18f, 220, 160, 0.6f);
      Synth::Decay(body, 0.001f, 0.04f);
      // Indexing body by noise's size relies on both being made 0.18 s long; change the two
      // lengths together.
      for (size_t i = 0; i < noise.size(); ++i) noise[i] += body[i];
      return noise;
    }
    case Instrument::Hat: {
      Synth::Buffer b = Synth::Noise(0.06f, seed, 0.6f);
      Synth::HighPass(b, 7000);
      Synth::Decay(b, 0.0005f, 0.015f);
      return b;
    }
  }
  return {};
}

Synth::Buffer Sequencer::Render(const std::vector<SeqTrack>& tracks, float bpm, float beats, bool wrap) {
  // At 120 bpm a beat lasts 0.5 s. The floor of 1 bpm avoids a division by zero.
  double secondsPerBeat = 60.0 / std::max(bpm, 1.0f);
  Synth::Buffer out = Synth::Silence(static_cast<float>(beats * secondsPerBeat));
  uint32_t seed = 12345;
  for (const SeqTrack& track : tracks) {
    for (const SeqNote& note : track.notes) {
      // Stepped for every note, so successive hats and snares differ. Adding or reordering notes
      // therefore changes the noise of the drums after them.
      seed = seed * 1664525u + 1013904223u;
      Synth::Buffer voice =
          Voice(track.instrument, note.midi, static_cast<float>(note.length * secondsPerBeat), seed);
      size_t at = Synth::Count(static_cast<float>(note.beat * secondsPerBeat));
      float gain = track.gain * note.gain;
      // Wrapped, a note at beat 9 of an 8-beat loop sounds at beat 1. Neither branch limits the
      // sum, so overlapping notes can exceed -1 … 1.
      if (wrap) {
        Synth::MixWrapped(out, voice, at, gain);
      } else {
        Synth::MixInto(out, voice, static_cast<float>(note.beat * secondsPerBeat), gain);
      }
    }
  }
  return out;
}

}  // namespace rf
