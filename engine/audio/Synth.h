#pragma once
// Sound building blocks for synthesized clips: oscillators, noise, envelopes, filters and
// mixing on float buffers at AudioClip::kSynthRate. Everything is deterministic: noise comes
// from its own seeded generator, never from the game's random source.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rf {

enum class Wave { Sine, Square, Triangle, Saw };

class Synth {
 public:
  using Buffer = std::vector<float>;

  static int Rate();
  // Samples in `seconds` (at least 0).
  static size_t Count(float seconds);
  // Frequency of a MIDI note number (69 = A4 = 440 Hz).
  static float NoteHz(float midi);

  static Buffer Silence(float seconds);
  // A tone gliding exponentially from f0 to f1 Hz; `duty` is the square wave's high share.
  static Buffer Tone(Wave wave, float seconds, float f0, float f1, float amp = 1.0f, float duty = 0.5f);
  // A sine carrier gliding f0 -> f1, phase-modulated at `ratio` × the carrier with an index
  // going linearly from index0 to index1: bells, blips and metallic hits.
  static Buffer Fm(float seconds, float f0, float f1, float ratio, float index0, float index1,
                   float amp = 1.0f);
  // White noise in -amp … amp from `seed`.
  static Buffer Noise(float seconds, uint32_t seed, float amp = 1.0f);

  // Envelopes, in place. Linear attack, then exponential decay with time constant `tau`
  // (seconds), and a short fade at the very end so nothing clicks.
  static void Decay(Buffer& b, float attack, float tau);
  // Attack, decay to `sustain`, hold, and release over the last `release` seconds.
  static void Adsr(Buffer& b, float attack, float decay, float sustain, float release);
  // Linear fades over the first and last seconds given.
  static void Fade(Buffer& b, float fadeIn, float fadeOut);
  // Slow pitchless wobble of the level (0 … depth) at `hz`.
  static void Tremolo(Buffer& b, float hz, float depth);

  // Filters, in place. Two-pole low pass with the cut-off gliding from c0 to c1 Hz.
  static void LowPass(Buffer& b, float c0, float c1);
  // Two-pole high pass.
  static void HighPass(Buffer& b, float cutoff);
  // Resonant band pass around `centre` Hz (q about 1 … 20).
  static void BandPass(Buffer& b, float centre, float q);
  // Soft saturation (tanh) with `drive` ≥ 1.
  static void Drive(Buffer& b, float drive);

  // Adds `src` × gain into `dst` starting at `atSeconds`, growing `dst` when needed.
  static void MixInto(Buffer& dst, const Buffer& src, float atSeconds, float gain = 1.0f);
  // Adds `src` into a loop of dst's length: what runs past the end wraps to the start.
  static void MixWrapped(Buffer& dst, const Buffer& src, size_t at, float gain = 1.0f);
  static void Gain(Buffer& b, float gain);
  // Scales so the largest absolute sample is `peak` (nothing for a silent buffer).
  static void Normalize(Buffer& b, float peak);
  static float Peak(const Buffer& b);
  // `b` followed by `tail`.
  static void Append(Buffer& b, const Buffer& tail);
};

}  // namespace rf
