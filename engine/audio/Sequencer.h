#pragma once
// Short chiptune-like pieces from note patterns: a few tracks of simple instruments rendered
// at a tempo into one buffer. A looping piece wraps the tails of its last notes round to its
// start, so it repeats without a gap or a click.
#include <string_view>
#include <vector>

#include "engine/audio/Synth.h"

namespace rf {

enum class Instrument {
  Lead,    // narrow square doubled a few cents apart
  Square,  // half square
  Bass,    // triangle
  Pluck,   // square through a closing low pass
  Bell,    // FM bell
  Pad,     // two detuned saws through a low pass, slow attack
  Kick,    // sine drop
  Snare,   // noise and a short tone
  Hat,     // short high noise
};

struct SeqNote {
  float beat = 0;    // start, in beats from the start of the piece
  float length = 1;  // beats
  float midi = 60;   // pitch (drums ignore it)
  float gain = 1;
};

struct SeqTrack {
  Instrument instrument = Instrument::Lead;
  float gain = 1;
  std::vector<SeqNote> notes;
};

class Sequencer {
 public:
  // Notes from a step pattern: tokens separated by blanks, one per step of `stepBeats`.
  // A note name ("C4", "F#3", "Bb2"), "x" (a hit at middle C, for drums), "." (rest) or
  // "-" (holds the previous note one more step). Unknown tokens count as rests.
  // `transpose` is added in semitones.
  static std::vector<SeqNote> Pattern(std::string_view steps, float stepBeats, float startBeat = 0,
                                      float transpose = 0, float gain = 1);
  // The same pattern `times` times one after another, each `everyBeats` apart.
  static std::vector<SeqNote> Repeat(const std::vector<SeqNote>& notes, int times, float everyBeats);

  // Renders `beats` beats at `bpm`. With `wrap` the result is exactly that long and loops;
  // without it, the last notes ring out past the end.
  static Synth::Buffer Render(const std::vector<SeqTrack>& tracks, float bpm, float beats, bool wrap);

  // One note of an instrument, `seconds` long (plus its release), at `midi`.
  static Synth::Buffer Voice(Instrument instrument, float midi, float seconds, uint32_t seed);
};

}  // namespace rf
