/*
 * Generates and shapes mono sample buffers. Tone, Fm and Noise create a buffer, the envelopes and
 * filters rewrite it in place, and the mixing calls add it into another one. Durations all become
 * sample counts through Count, so buffers made with the same seconds have the same length.
 * Oscillators and filters start from fresh state on each call, so a sound has to be filtered as
 * one whole buffer, not in pieces.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace rf {
namespace {

constexpr double kTwoPi = 6.283185307179586;

float WaveAt(Wave wave, double phase, float duty) {
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(kTwoPi * phase));
    case Wave::Square:
      return phase < duty ? 1.0f : -1.0f;
    case Wave::Triangle:
      // Starts at 1, falls to -1 at phase 0.5 and climbs back. Like the square and the saw it
      // doesn't start at 0, so it needs an attack to begin without a click.
      return static_cast<float>(4.0 * std::fabs(phase - 0.5) - 1.0);
    case Wave::Saw:
      return static_cast<float>(2.0 * phase - 1.0);
  }
  return 0.0f;
}

double Glide(double f0, double f1, double t) {
  if (f0 <= 0 || f1 <= 0) return f0 + (f1 - f0) * t;
  // Equal ratios in equal times: halfway from 100 to 400 Hz is 200, not 250.
  return f0 * std::pow(f1 / f0, t);
}

// Frequencies of an exponential glide from f0 to f1 over n samples, one per call (a linear one
// when either end is not positive).
class GlideSteps {
 public:
  GlideSteps(double f0, double f1, size_t n) : f_(f0) {
    // n samples have n - 1 gaps, so the last one lands on f1: 100 to 400 over 3 samples gives 100,
    // 200, 400. The fallback avoids dividing by zero.
    double steps = n > 1 ? static_cast<double>(n - 1) : 1.0;
    exponential_ = f0 > 0 && f1 > 0;
    step_ = exponential_ ? std::pow(f1 / f0, 1.0 / steps) : (f1 - f0) / steps;
  }
  double Next() {
    double f = f_;
    f_ = exponential_ ? f_ * step_ : f_ + step_;
    return f;
  }

 private:
  double f_, step_;
  bool exponential_;
};

// The one-pole coefficient for a cut-off in Hz.
double PoleCoefficient(double cutoff) {
  // Keeps the cut-off below half the sample rate and the coefficient between 0 and 1, where the
  // filter is stable.
  double c = std::clamp(cutoff, 10.0, Synth::Rate() * 0.45);
  return 1.0 - std::exp(-kTwoPi * c / Synth::Rate());
}

}  // namespace

int Synth::Rate() { return AudioClip::kSynthRate; }

size_t Synth::Count(float seconds) {
  // Written as a negation so that NaN gives 0 as well.
  if (!(seconds > 0)) return 0;
  return static_cast<size_t>(std::lround(static_cast<double>(seconds) * Rate()));
}

float Synth::NoteHz(float midi) { return static_cast<float>(440.0 * std::pow(2.0, (midi - 69.0) / 12.0)); }

Synth::Buffer Synth::Silence(float seconds) { return Buffer(Count(seconds), 0.0f); }

Synth::Buffer Synth::Tone(Wave wave, float seconds, float f0, float f1, float amp, float duty) {
  Buffer b(Count(seconds));
  GlideSteps glide(f0, f1, b.size());
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    b[i] = amp * WaveAt(wave, phase, duty);
    // Summing the phase keeps the wave continuous while the frequency glides. The wrap below keeps
    // it in 0 … 1, the range WaveAt expects.
    phase += glide.Next() / Rate();
    phase -= std::floor(phase);
  }
  return b;
}

Synth::Buffer Synth::Fm(float seconds, float f0, float f1, float ratio, float index0, float index1,
                        float amp) {
  Buffer b(Count(seconds));
  GlideSteps glide(f0, f1, b.size());
  double carrier = 0, modulator = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = b.size() > 1 ? static_cast<double>(i) / static_cast<double>(b.size() - 1) : 0.0;
    double index = index0 + (index1 - index0) * t;
    b[i] = amp * static_cast<float>(std::sin(kTwoPi * carrier + index * std::sin(kTwoPi * modulator)));
    double f = glide.Next();
    carrier += f / Rate();
    modulator += f * ratio / Rate();
    carrier -= std::floor(carrier);
    modulator -= std::floor(modulator);
  }
  return b;
}

Synth::Buffer Synth::Noise(float seconds, uint32_t seed, float amp) {
  Buffer b(Count(seconds));
  // Xorshift never leaves zero, so a zero seed would give a constant instead of noise.
  uint32_t x = seed ? seed : 0x9E3779B9u;
  for (float& s : b) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    s = amp * (static_cast<float>(x) / 2147483648.0f - 1.0f);
  }
  return b;
}

void Synth::Decay(Buffer& b, float attack, float tau) {
  size_t a = Count(attack);
  double rate = Rate();
  for (size_t i = 0; i < b.size(); ++i) {
    double t = i / rate;
    double level = i < a ? static_cast<double>(i) / a : std::exp(-(t - attack) / std::max(tau, 1e-4f));
    b[i] *= static_cast<float>(level);
  }
  // The exponential never reaches zero, so this brings the last sample to exactly 0. A buffer
  // under 10 ms is faded over its whole length.
  Fade(b, 0.0f, std::min(0.01f, static_cast<float>(b.size() / rate)));
}

void Synth::Adsr(Buffer& b, float attack, float decay, float sustain, float release) {
  size_t n = b.size();
  // The release lies inside the buffer, so callers add its time to the length they generate.
  // Capping r at n keeps n - r below from wrapping round.
  size_t a = Count(attack), d = Count(decay), r = std::min(Count(release), n);
  for (size_t i = 0; i < n; ++i) {
    double level;
    if (i < a) {
      level = static_cast<double>(i) / a;
    } else if (i < a + d) {
      level = 1.0 - (1.0 - sustain) * static_cast<double>(i - a) / d;
    } else {
      level = sustain;
    }
    // Multiplies the level instead of replacing it, so a note too short to finish its attack or
    // decay still releases without a jump.
    if (i >= n - r) level *= static_cast<double>(n - i) / r;
    b[i] *= static_cast<float>(level);
  }
}

void Synth::Fade(Buffer& b, float fadeIn, float fadeOut) {
  size_t n = b.size();
  size_t in = std::min(Count(fadeIn), n), out = std::min(Count(fadeOut), n);
  for (size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; ++i) b[n - 1 - i] *= static_cast<float>(i) / out;
}

void Synth::Tremolo(Buffer& b, float hz, float depth) {
  for (size_t i = 0; i < b.size(); ++i) {
    // w runs 0 … 1, so the level moves between 1 and 1 - depth, starting midway.
    double w = 0.5 + 0.5 * std::sin(kTwoPi * hz * i / Rate());
    b[i] *= static_cast<float>(1.0 - depth * w);
  }
}

void Synth::LowPass(Buffer& b, float c0, float c1) {
  double y1 = 0, y2 = 0;
  // The coefficient is worked out every 32 samples: a glide needs no finer steps.
  constexpr size_t kBlock = 32;
  double k = PoleCoefficient(c0);
  for (size_t i = 0; i < b.size(); ++i) {
    if (c0 != c1 && i % kBlock == 0) {
      double t = b.size() > 1 ? static_cast<double>(i) / static_cast<double>(b.size() - 1) : 0.0;
      k = PoleCoefficient(Glide(c0, c1, t));
    }
    y1 += k * (b[i] - y1);
    y2 += k * (y1 - y2);
    b[i] = static_cast<float>(y2);
  }
}

void Synth::HighPass(Buffer& b, float cutoff) {
  double k = PoleCoefficient(cutoff);
  double y1 = 0, y2 = 0;
  for (float& s : b) {
    y1 += k * (s - y1);
    y2 += k * (y1 - y2);
    // What the low pass lets through is taken away, leaving the highs.
    s = static_cast<float>(s - y2);
  }
}

void Synth::BandPass(Buffer& b, float centre, float q) {
  // RBJ band pass, constant 0 dB peak gain.
  double w = kTwoPi * std::clamp<double>(centre, 20.0, Rate() * 0.45) / Rate();
  double alpha = std::sin(w) / (2.0 * std::max(q, 0.1f));
  double a0 = 1 + alpha;
  // The filter's b1 is zero, which is why x1 is missing from the sum below and serves only to feed
  // x2.
  double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (float& s : b) {
    double x = s;
    double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    s = static_cast<float>(y);
  }
}

void Synth::Drive(Buffer& b, float drive) {
  float d = std::max(drive, 1.0f);
  float norm = std::tanh(d);
  // Dividing by tanh(d) keeps full scale at 1 while quieter samples rise: with drive 2, 0.5
  // becomes about 0.79.
  for (float& s : b) s = std::tanh(s * d) / norm;
}

void Synth::MixInto(Buffer& dst, const Buffer& src, float atSeconds, float gain) {
  size_t at = Count(atSeconds);
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void Synth::MixWrapped(Buffer& dst, const Buffer& src, size_t at, float gain) {
  if (dst.empty()) return;
  size_t n = dst.size();
  // In a loop of 4 samples, 3 samples added at 3 land on 3, 0 and 1. A source longer than the loop
  // overlaps itself.
  for (size_t i = 0; i < src.size(); ++i) dst[(at + i) % n] += src[i] * gain;
}

void Synth::Gain(Buffer& b, float gain) {
  for (float& s : b) s *= gain;
}

float Synth::Peak(const Buffer& b) {
  float peak = 0;
  for (float s : b) peak = std::max(peak, std::fabs(s));
  return peak;
}

void Synth::Normalize(Buffer& b, float peak) {
  float current = Peak(b);
  if (current > 0) Gain(b, peak / current);
}

void Synth::Append(Buffer& b, const Buffer& tail) { b.insert(b.end(), tail.begin(), tail.end()); }

}  // namespace rf
