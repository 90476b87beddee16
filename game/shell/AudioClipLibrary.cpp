/*
 * Synthesizes the game's sound effects, jingles and looping music as sample buffers, reading no
 * audio files. Small builders shape tones and noise with Synth, or note patterns with Sequencer,
 * then mix the layers and normalize the result to a fixed peak. Recipes() maps clip names to these
 * builders and takes its looping music from Loops(). Install() registers one generator per name,
 * and that generator goes through Make() back to the recipe. The tables are function-local
 * statics, built on first use and not changed afterwards, so references and pointers into them
 * stay valid.
 */
#include "game/shell/AudioClipLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/Synth.h"

namespace game {
namespace {

using rf::Instrument;
using rf::SeqNote;
using rf::SeqTrack;
using rf::Sequencer;
using rf::Synth;
using rf::Wave;
using Buffer = Synth::Buffer;

// Peak of a finished effect, with full scale at 1. Several interface sounds pass Finish a lower
// value, 0.7 or 0.75.
constexpr float kEffectPeak = 0.85f;
// Shared by the jingles, through Finish, and the loops, through RenderLoop, so both kinds of music
// come out at the same peak.
constexpr float kMusicPeak = 0.7f;

// Fades out the last 5 ms so that the end is not heard as a click, then normalizes; in this order
// the peak is measured on the faded samples. A builder that mixes in an already finished sound, as
// Kick does with Thump, gets a layer of known level to balance the others against.
Buffer Finish(Buffer b, float peak = kEffectPeak) {
  Synth::Fade(b, 0.0f, 0.005f);
  Synth::Normalize(b, peak);
  return b;
}

// `at` is in seconds. Callers count on the mix lengthening `dst` when `src` runs past its end:
// Announcer and Unlock start from an empty buffer, and Dead adds thumps that outlast the fall.
void Add(Buffer& dst, const Buffer& src, float at, float gain = 1.0f) { Synth::MixInto(dst, src, at, gain); }

// A few quieter copies behind the sound: a small room.
void Echo(Buffer& b, float delay, float feedback, int taps) {
  // The copies are taken from the untouched sound. Reading from `b` instead would feed earlier
  // copies into later ones. With delay 0.12, feedback 0.35 and 3 taps, they land at 0.12, 0.24 and
  // 0.36 s with gains 0.35, 0.1225 and about 0.043.
  Buffer dry = b;
  float gain = feedback;
  for (int i = 1; i <= taps; ++i, gain *= feedback) Add(b, dry, delay * static_cast<float>(i), gain);
}

// ---- Blows and bodies --------------------------------------------------------------------

// A body blow: a low sine drop for the weight and a short filtered noise burst for the slap.
Buffer Thump(float f0, float f1, float tau, float slapCutoff, float slapGain, uint32_t seed) {
  // The pitch drops from `f0` to `f1` over the 0.28 s, while `tau` sets how quickly the weight
  // dies away; a larger value gives a heavier, longer blow.
  Buffer body = Synth::Tone(Wave::Sine, 0.28f, f0, f1);
  Synth::Decay(body, 0.001f, tau);
  Buffer slap = Synth::Noise(0.12f, seed);
  // The cutoff closes to a fifth of its start, so the slap loses its brightness as it fades.
  Synth::LowPass(slap, slapCutoff, slapCutoff * 0.2f);
  Synth::Decay(slap, 0.0005f, 0.022f);
  Add(body, slap, 0.0f, slapGain);
  // Drive comes after the mix so that weight and slap are shaped together as one sound; Finish
  // then brings the level back to the common peak.
  Synth::Drive(body, 2.5f);
  return Finish(body);
}

// `variant` must be 1 to 3, since it indexes the tables as variant - 1. It also picks the noise
// seeds, so the three kicks differ in their noise as well as in pitch.
Buffer Kick(int variant) {
  static constexpr float kBase[3] = {130, 115, 150};
  static constexpr float kCut[3] = {3200, 2400, 4200};
  float f = kBase[variant - 1];
  // A swish of air before the foot lands.
  Buffer swish = Synth::Noise(0.09f, 700u + static_cast<uint32_t>(variant));
  // The band centre climbs with the variant: 1200, 1500 and 1800 Hz.
  Synth::BandPass(swish, 900.0f + 300.0f * static_cast<float>(variant), 2.0f);
  // The two fades fill the whole 0.09 s: the air swells for 0.07 s and falls away in the last 0.02
  // s.
  Synth::Fade(swish, 0.07f, 0.02f);
  Buffer hit = Thump(f, 48, 0.06f, kCut[variant - 1], 0.8f, 300u + static_cast<uint32_t>(variant));
  Buffer b = swish;
  Synth::Gain(b, 0.35f);
  // The blow starts at 0.06 s, under the last 0.03 s of the swish, so there is no gap between
  // them.
  Add(b, hit, 0.06f);
  return Finish(b);
}

// The critical ladder's feedback: a bright crack over the blow, sharper on the top rung.
Buffer CriticalHit(int rung) {
  // Rung 1 has its own values; any other rung gets the sharper set. The blow comes back finished
  // at the effect peak, which is what the gains of the crack and the ring below are balanced
  // against.
  Buffer hit = Thump(rung == 1 ? 210.0f : 240.0f, 70, 0.05f, 5200, 1.1f, 40u + static_cast<uint32_t>(rung));
  Buffer crack = Synth::Noise(0.08f, 90u + static_cast<uint32_t>(rung));
  Synth::BandPass(crack, rung == 1 ? 3200.0f : 4400.0f, 3.0f);
  Synth::Decay(crack, 0.0005f, 0.02f);
  Buffer ring =
      Synth::Tone(Wave::Triangle, 0.25f, rung == 1 ? 1320.0f : 1760.0f, rung == 1 ? 1180.0f : 1560.0f);
  Synth::Decay(ring, 0.001f, 0.07f);
  Add(hit, crack, 0.0f, 0.9f);
  Add(hit, ring, 0.005f, 0.35f);
  return Finish(hit);
}

// The first thump enters at 0.5 s, before the 0.55 s fall has ended, and a weaker one follows at
// 0.68 s as a bounce. The thumps last 0.28 s, so the clip runs to about 0.96 s.
Buffer Dead() {
  // A falling tone, then the body hits the floor.
  Buffer fall = Synth::Tone(Wave::Square, 0.55f, 520, 70, 0.5f, 0.3f);
  Synth::LowPass(fall, 2500, 500);
  Synth::Adsr(fall, 0.01f, 0.1f, 0.8f, 0.1f);
  Buffer b = fall;
  Add(b, Thump(90, 35, 0.12f, 1500, 0.9f, 41), 0.5f, 1.2f);
  Add(b, Thump(110, 40, 0.06f, 1800, 0.6f, 42), 0.68f, 0.5f);
  return Finish(b);
}

// Returned without Finish, so `amp` still counts when a caller mixes the beep; callers finish the
// whole mix themselves.
Buffer Beep(float hz, float seconds, float amp) {
  Buffer b = Synth::Tone(Wave::Square, seconds, hz, hz, amp, 0.5f);
  Synth::LowPass(b, 5000, 5000);
  Synth::Adsr(b, 0.003f, 0.03f, 0.7f, 0.04f);
  return b;
}

// Everything sits on a 0.8 s grid: beeps at 0, 0.8 and 1.6 s, then the chord and drums at 2.4 s.
// Code that shows the count has to keep to the same times, so a change of step must be made in
// both the beep loop and the 2.4 s offsets.
Buffer CountdownFight() {
  // Three beeps, then a bright chord with a drum hit: "fight!".
  Buffer b = Synth::Silence(3.2f);
  for (int i = 0; i < 3; ++i) Add(b, Beep(660, 0.14f, 0.8f), 0.8f * static_cast<float>(i));
  // The notes are C5, E5, G5 and C6, a C major chord. Four voices start together, hence the low
  // gain of 0.35 for each.
  for (float midi : {72.0f, 76.0f, 79.0f, 84.0f}) {
    Buffer note = Sequencer::Voice(Instrument::Square, midi, 0.55f, 1);
    Add(b, note, 2.4f, 0.35f);
  }
  Add(b, Sequencer::Voice(Instrument::Kick, 36, 0.2f, 2), 2.4f, 1.0f);
  Add(b, Sequencer::Voice(Instrument::Snare, 60, 0.2f, 3), 2.4f, 0.6f);
  return Finish(b);
}

// ---- Weapons -----------------------------------------------------------------------------

Buffer TakeWeapon(int variant) {
  // A metallic blip sliding up: the weapon is in hand.
  static constexpr float kFrom[3] = {520, 600, 700};
  // Ratio given to the FM voice for each variant; `variant` must be 1 to 3. The pitch itself
  // glides up one octave, for example from 520 to 1040 Hz for variant 1.
  static constexpr float kRatio[3] = {1.41f, 2.0f, 1.73f};
  Buffer b = Synth::Fm(0.22f, kFrom[variant - 1], kFrom[variant - 1] * 2.0f, kRatio[variant - 1], 3.0f, 0.5f);
  Synth::Decay(b, 0.003f, 0.07f);
  Buffer click = Synth::Noise(0.02f, 900u + static_cast<uint32_t>(variant));
  Synth::HighPass(click, 3000);
  Synth::Decay(click, 0.0005f, 0.004f);
  Add(b, click, 0.0f, 0.6f);
  return Finish(b);
}

// `variant` must be 1 to 6 and selects one column of the three tables: pitch, FM ratio and decay
// time. A new variant needs an entry in each table and a higher bound in the loop in Recipes().
Buffer WeaponCollision(int variant) {
  // Clangs: inharmonic FM partials, each variant its own metal.
  static constexpr float kHz[6] = {620, 840, 480, 1020, 720, 560};
  static constexpr float kRatio[6] = {2.76f, 3.14f, 1.61f, 2.41f, 3.73f, 1.93f};
  static constexpr float kTau[6] = {0.12f, 0.09f, 0.16f, 0.07f, 0.11f, 0.14f};
  int i = variant - 1;
  Buffer b = Synth::Fm(0.45f, kHz[i], kHz[i] * 0.97f, kRatio[i], 4.0f, 1.0f);
  Synth::Decay(b, 0.0008f, kTau[i]);
  // A second, weaker partial about 1.52 times higher, not a whole multiple, keeps the clang from
  // sounding like a tuned note. Variant 1 has 620 Hz below and about 942 Hz above. It also dies
  // sooner, at 0.6 of the main decay time.
  Buffer second = Synth::Fm(0.3f, kHz[i] * 1.52f, kHz[i] * 1.5f, kRatio[i] * 0.7f, 2.0f, 0.3f);
  Synth::Decay(second, 0.0008f, kTau[i] * 0.6f);
  Add(b, second, 0.0f, 0.4f);
  // The noise supplies the scrape of the contact itself; it is gone within 0.05 s while the
  // partials ring on.
  Buffer hit = Synth::Noise(0.05f, 1000u + static_cast<uint32_t>(variant));
  Synth::HighPass(hit, 2000);
  Synth::Decay(hit, 0.0005f, 0.008f);
  Add(b, hit, 0.0f, 0.7f);
  return Finish(b);
}

// ---- Voices ------------------------------------------------------------------------------

struct Formants {
  // Resonance centres in Hz, lowest first. Vowel pairs them by position with falling gains, so the
  // first one dominates.
  float f1, f2, f3;
};

constexpr Formants kA{800, 1200, 2500};
constexpr Formants kE{500, 1800, 2500};
constexpr Formants kI{300, 2200, 2900};
constexpr Formants kO{500, 900, 2400};
constexpr Formants kU{350, 750, 2400};
constexpr Formants kEr{500, 1400, 2300};

// A voiced vowel: a buzzing source gliding f0 -> f1 through three formant filters.
Buffer Vowel(float seconds, float f0, float f1, Formants f, float scale, float breath, uint32_t seed) {
  // The source is what the voice cords would give: a saw for the buzz plus noise for breath. The
  // filters below turn it into a vowel.
  Buffer source = Synth::Tone(Wave::Saw, seconds, f0, f1);
  // A throat is softer than a saw: tilt the buzz down before the mouth shapes it.
  Synth::LowPass(source, 1800, 1800);
  Buffer air = Synth::Noise(seconds, seed, breath);
  // Adds sample by sample and reads `air` up to the size of `source`, so both must be made with
  // the same length in seconds.
  for (size_t i = 0; i < source.size(); ++i) source[i] += air[i];
  Buffer out(source.size(), 0.0f);
  const float gains[3] = {1.0f, 0.55f, 0.25f};
  const float centres[3] = {f.f1 * scale, f.f2 * scale, f.f3 * scale};
  for (int k = 0; k < 3; ++k) {
    // Each formant filters its own copy of the source and the results are summed. Filtering one
    // buffer three times in a row would leave almost nothing, because the bands hardly overlap.
    Buffer band = source;
    Synth::BandPass(band, centres[k], 5.0f + 2.0f * static_cast<float>(k));
    Synth::MixWrapped(out, band, 0, gains[k]);
  }
  // The release is capped at half the vowel so that short ones still sound: 0.09 s gets 0.045 s,
  // while 0.38 s gets the full 0.08 s.
  Synth::Adsr(out, 0.015f, 0.05f, 0.85f, std::min(0.08f, seconds * 0.5f));
  return out;
}

// Unvoiced consonants: "f", "sh", "h" (band of noise) and "k" (a click).
Buffer Hiss(float seconds, float centre, float q, uint32_t seed) {
  // The fades scale with the length, 30% in and 40% out, so even a 0.03 s "k" has a soft edge. The
  // level is left as it comes; the caller sets it with its mix gain.
  Buffer b = Synth::Noise(seconds, seed);
  Synth::BandPass(b, centre, q);
  Synth::Fade(b, seconds * 0.3f, seconds * 0.4f);
  return b;
}

// A closed-mouth hum ("m", "n", "l").
Buffer Hum(float seconds, float f0) {
  // The pitch sags by 5% and the low filter removes the overtones that an open mouth would let
  // through.
  Buffer b = Synth::Tone(Wave::Triangle, seconds, f0, f0 * 0.95f);
  Synth::LowPass(b, 400, 300);
  Synth::Fade(b, 0.01f, seconds * 0.5f);
  return b;
}

// `variant` must be 1 to 4; it selects vowel, length and pitch range. The female cry uses the same
// tables, scaled, and different noise seeds.
Buffer Hurt(bool female, int variant) {
  // A short pained cry: a vowel with a falling pitch and some breath.
  static constexpr Formants kVowels[4] = {kA, kU, kO, kE};
  static constexpr float kLength[4] = {0.3f, 0.26f, 0.2f, 0.32f};
  static constexpr float kFrom[4] = {175, 155, 195, 165};
  static constexpr float kTo[4] = {105, 100, 125, 110};
  int i = variant - 1;
  // Pitch and formants are scaled separately: a smaller throat raises the resonances far less than
  // the voice. For variant 1 the female cry falls from about 341 to 205 Hz instead of 175 to 105,
  // while its first formant only moves from 800 to 936 Hz.
  float up = female ? 1.95f : 1.0f;
  float formantScale = female ? 1.17f : 1.0f;
  uint32_t seed = (female ? 2000u : 2100u) + static_cast<uint32_t>(variant);
  Buffer b = Vowel(kLength[i], kFrom[i] * up, kTo[i] * up, kVowels[i], formantScale, 0.35f, seed);
  if (variant == 4) {
    // "h-" before it: a gasp.
    Buffer gasp = Hiss(0.06f, 1500, 1.5f, seed + 7);
    // The gasp has to come first in time, so a new buffer starts with it and the cry is mixed in
    // at 0.05 s, overlapping the gasp's last 0.01 s.
    Buffer joined = gasp;
    Synth::Gain(joined, 0.4f);
    Add(joined, b, 0.05f);
    b = joined;
  }
  Synth::Drive(b, 1.5f);
  return Finish(b);
}

// The announcer's call over a low boom: "Finish …" or "Kill …", then "him" or "her".
Buffer Announcer(bool kill, bool her) {
  // The sounds of the phrase use multiples of this pitch, so changing it moves the whole voice but
  // leaves the melody of the sentence alone.
  const float f = 118.0f;  // speaking pitch
  Buffer b;
  float t = 0.0f;
  // `t` is the write position in seconds. An advance shorter than the part makes the next sound
  // overlap it; a longer one leaves a pause. The "i" of "Kill" lasts 0.2 s but advances 0.19 s,
  // and the hum after it lasts 0.1 s but advances 0.16 s, which separates the two words.
  auto put = [&](const Buffer& part, float gain, float advance) {
    Add(b, part, t, gain);
    t += advance;
  };
  // The first word decides where the second begins: 0.38 s after "Kill", 0.51 s after "Finish".
  if (kill) {
    put(Hiss(0.03f, 2500, 1.0f, 51), 0.9f, 0.03f);                            // k
    put(Vowel(0.2f, f * 1.25f, f * 1.15f, kI, 1.0f, 0.1f, 52), 1.0f, 0.19f);  // i
    put(Hum(0.1f, f * 1.1f), 0.9f, 0.16f);                                    // ll
  } else {
    put(Hiss(0.08f, 4500, 1.2f, 53), 0.6f, 0.07f);                            // f
    put(Vowel(0.12f, f * 1.2f, f * 1.2f, kI, 1.0f, 0.1f, 54), 1.0f, 0.11f);   // i
    put(Hum(0.05f, f * 1.15f), 0.8f, 0.05f);                                  // n
    put(Vowel(0.09f, f * 1.1f, f * 1.05f, kI, 1.0f, 0.1f, 55), 1.0f, 0.08f);  // i
    put(Hiss(0.13f, 2600, 2.0f, 56), 0.7f, 0.2f);                             // sh
  }
  put(Hiss(0.06f, 1400, 1.2f, 57), 0.4f, 0.05f);  // h
  if (her) {
    put(Vowel(0.38f, f * 1.35f, f * 0.85f, kEr, 1.0f, 0.12f, 58), 1.0f, 0.38f);
  } else {
    put(Vowel(0.26f, f * 1.3f, f * 0.9f, kI, 1.0f, 0.12f, 59), 1.0f, 0.22f);
    put(Hum(0.16f, f * 0.88f), 0.9f, 0.16f);  // m
  }
  // Only the voice is driven. The boom is mixed in afterwards and stays a clean sine.
  Synth::Drive(b, 1.8f);
  Buffer boom = Synth::Tone(Wave::Sine, 1.0f, 70, 38);
  Synth::Decay(boom, 0.002f, 0.35f);
  Add(b, boom, 0.0f, 0.5f);
  // Echo comes after the boom so that both share the same room. The spoken parts end before the
  // boom's 1 s is over, so the last copy ends at about 1.36 s.
  Echo(b, 0.12f, 0.35f, 3);
  return Finish(b);
}

// ---- Interface ---------------------------------------------------------------------------

Buffer Blip(float f0, float f1, float seconds, float tau, Wave wave = Wave::Sine) {
  Buffer b = Synth::Tone(wave, seconds, f0, f1);
  // A pure sine has no overtones to cut, so only the other waves are filtered.
  if (wave != Wave::Sine) Synth::LowPass(b, 5000, 3000);
  Synth::Decay(b, 0.002f, tau);
  return b;
}

// Like Beep and Blip, this returns an unfinished layer; `gain` sets its weight in the mix that the
// caller then normalizes.
Buffer Bell(float midi, float seconds, float gain = 1.0f) {
  Buffer b = Sequencer::Voice(Instrument::Bell, midi, seconds, 1);
  Synth::Gain(b, gain);
  return b;
}

// The rising octave from 480 to 960 Hz is the opening gesture; Back falls instead, so the two can
// be told apart by direction alone.
Buffer PopupOpen() {
  Buffer swoosh = Synth::Noise(0.16f, 61);
  Synth::BandPass(swoosh, 1800, 1.5f);
  Synth::Fade(swoosh, 0.1f, 0.06f);
  Buffer b = Blip(480, 960, 0.16f, 0.07f);
  Add(b, swoosh, 0.0f, 0.25f);
  Add(b, Bell(84, 0.1f, 0.4f), 0.08f);
  return Finish(b, 0.75f);
}

// The second, quieter blip begins at 0.06 s, while the first is still falling, so the pair reads
// as one double drop.
Buffer Back() {
  Buffer b = Blip(820, 430, 0.14f, 0.05f);
  Add(b, Blip(560, 360, 0.1f, 0.04f), 0.06f, 0.5f);
  return Finish(b, 0.75f);
}

// `hz` alone separates the clicks: 1400 Hz drops to 1120 for "Click", 800 to 640 for "ClickBack".
// The noise tick gives both the same hard edge.
Buffer ClickSound(float hz) {
  Buffer b = Blip(hz, hz * 0.8f, 0.05f, 0.012f, Wave::Square);
  Buffer tick = Synth::Noise(0.01f, 71);
  Synth::HighPass(tick, 4000);
  Synth::Decay(tick, 0.0003f, 0.002f);
  Add(b, tick, 0.0f, 0.5f);
  return Finish(b, 0.7f);
}

// Two bells seven semitones apart, a fifth, the second 0.07 s after the first.
Buffer TutorialClick() {
  Buffer b = Bell(81, 0.08f, 0.8f);
  Add(b, Bell(88, 0.12f, 0.7f), 0.07f);
  return Finish(b, 0.7f);
}

Buffer Unlock() {
  // A rising sparkle and a held chord: something new is yours.
  Buffer b;
  const float notes[] = {72, 76, 79, 84, 88};
  // The bells start 0.07 s apart, at 0 to 0.28 s, so the chord at 0.35 s falls exactly where a
  // sixth bell would. If the spacing or the number of notes changes, move the chord with it.
  for (int i = 0; i < 5; ++i) Add(b, Bell(notes[i], 0.12f, 0.8f), 0.07f * static_cast<float>(i));
  for (float midi : {72.0f, 76.0f, 79.0f})
    Add(b, Sequencer::Voice(Instrument::Pad, midi, 0.6f, 1), 0.35f, 0.3f);
  Buffer shimmer = Synth::Noise(0.9f, 81, 0.3f);
  Synth::HighPass(shimmer, 6000);
  Synth::Tremolo(shimmer, 12, 0.8f);
  Synth::Fade(shimmer, 0.3f, 0.5f);
  Add(b, shimmer, 0.2f, 0.4f);
  return Finish(b);
}

// The second note, a fourth higher, starts at 0.07 s, the length of the first, so they follow each
// other without a gap. Its filter closes while it decays, which softens the ring.
Buffer AddGold() {
  // A coin: two quick square notes, the second ringing.
  Buffer b = Beep(Synth::NoteHz(83), 0.07f, 1.0f);
  Buffer ring = Synth::Tone(Wave::Square, 0.3f, Synth::NoteHz(88), Synth::NoteHz(88), 1.0f, 0.5f);
  Synth::LowPass(ring, 6000, 2500);
  Synth::Decay(ring, 0.002f, 0.1f);
  Add(b, ring, 0.07f);
  return Finish(b, 0.7f);
}

// The second bell is five semitones above the first and follows after only 0.05 s, so the two blur
// into one chime. The glint glides up from 3000 to 4200 Hz.
Buffer AddGem() {
  // A glassy chime with a glint on top.
  Buffer b = Bell(91, 0.25f, 1.0f);
  Add(b, Bell(96, 0.25f, 0.6f), 0.05f);
  Buffer glint = Synth::Fm(0.2f, 3000, 4200, 1.5f, 1.5f, 0.2f);
  Synth::Decay(glint, 0.001f, 0.05f);
  Add(b, glint, 0.08f, 0.2f);
  return Finish(b, 0.7f);
}

Buffer SurvivalSkip() {
  // A rushing sweep upwards: skipping ahead.
  Buffer rush = Synth::Noise(0.6f, 91);
  // The filter opens from 300 to 6000 Hz, and this makes the plain noise seem to rise. The saw
  // below climbs along with it, and the bell at 0.5 s marks the arrival just before the 0.6 s
  // sweep ends.
  Synth::LowPass(rush, 300, 6000);
  Synth::Fade(rush, 0.35f, 0.2f);
  Buffer rise = Synth::Tone(Wave::Saw, 0.6f, 200, 1200, 0.5f);
  Synth::LowPass(rise, 800, 4000);
  Synth::Fade(rise, 0.3f, 0.15f);
  Add(rush, rise, 0.0f, 0.6f);
  Add(rush, Bell(88, 0.2f, 0.6f), 0.5f);
  return Finish(rush);
}

// The 2 s gong lies under the whole clip. The line G, E flat, C, G starts at 0.15 s and steps by
// 0.25 s, so its last note begins at 0.9 s.
Buffer SurvivalEnd() {
  // A gong and a falling minor line: the run is over.
  Buffer gong = Synth::Fm(2.0f, 98, 96, 1.4f, 3.0f, 0.5f);
  Synth::Decay(gong, 0.003f, 0.6f);
  Buffer b = gong;
  const float line[] = {67, 63, 60, 55};
  for (int i = 0; i < 4; ++i) {
    Add(b, Sequencer::Voice(Instrument::Square, line[i], 0.22f, 1), 0.15f + 0.25f * static_cast<float>(i),
        0.3f);
  }
  return Finish(b);
}

// ---- Jingles -----------------------------------------------------------------------------

Buffer Jingle(const std::vector<SeqTrack>& tracks, float bpm, float beats) {
  // Rendered as a one-shot (`false`) and given Finish's end fade, unlike RenderLoop. Patterns use
  // steps of a quarter beat, so `beats` should be the number of steps divided by four: 16 steps
  // make 4 beats, about 1.7 s at 140 bpm.
  return Finish(Sequencer::Render(tracks, bpm, beats, false), kMusicPeak);
}

// Both versions have 8 steps, 2 beats at 150 bpm, and so last 0.8 s. Any variant other than 1 gets
// the second.
Buffer WinStinger(int variant) {
  if (variant == 1) {
    return Jingle({{Instrument::Square, 0.5f, Sequencer::Pattern("C5 E5 G5 C6 - - - .", 0.25f)},
                   {Instrument::Bass, 0.6f, Sequencer::Pattern("C3 . . . C3 - - .", 0.25f)},
                   {Instrument::Snare, 0.4f, Sequencer::Pattern(". . . . x . . .", 0.25f)}},
                  150, 2);
  }
  return Jingle({{Instrument::Bell, 0.5f, Sequencer::Pattern("G4 B4 D5 G5 - - - .", 0.25f)},
                 {Instrument::Lead, 0.35f, Sequencer::Pattern(". . . G5 - - - .", 0.25f)},
                 {Instrument::Bass, 0.6f, Sequencer::Pattern("G2 . . . G2 - - .", 0.25f)}},
                150, 2);
}

// The variants differ in length: 12 steps at 110 bpm are about 1.6 s, 8 steps at 120 bpm are 1 s.
Buffer LoseStinger(int variant) {
  if (variant == 1) {
    // A sagging horn line.
    return Jingle({{Instrument::Pad, 0.5f, Sequencer::Pattern("G4 - F#4 - F4 - E4 - - - - .", 0.25f)},
                   {Instrument::Bass, 0.6f, Sequencer::Pattern("C3 - - - - - - - - - - .", 0.25f)}},
                  110, 3);
  }
  return Jingle({{Instrument::Pluck, 0.6f, Sequencer::Pattern("E5 C5 A4 E4 - - - .", 0.25f)},
                 {Instrument::Bass, 0.6f, Sequencer::Pattern("A2 - - - - - - .", 0.25f)}},
                120, 2);
}

Buffer StartFightJingle(int variant) {
  switch (variant) {
    case 1:
      return Jingle(
          {{Instrument::Square, 0.45f, Sequencer::Pattern("A4 . A4 . C5 . E5 - - - A5 - - - - .", 0.25f)},
           {Instrument::Bass, 0.6f, Sequencer::Pattern("A2 . A2 . A2 . A2 - - - A2 - - - - .", 0.25f)},
           {Instrument::Kick, 0.8f, Sequencer::Pattern("x . x . x . x . . . x . . . . .", 0.25f)},
           {Instrument::Snare, 0.4f, Sequencer::Pattern(". . . . . . . . x x x x . . . .", 0.25f)}},
          140, 4);
    case 2:
      return Jingle(
          {{Instrument::Lead, 0.45f, Sequencer::Pattern("D5 - F5 - A5 - - - G5 F5 A5 - D6 - - .", 0.25f)},
           {Instrument::Bass, 0.6f, Sequencer::Pattern("D2 . D3 . D2 . D3 . C2 . C3 . D2 - - .", 0.25f)},
           {Instrument::Kick, 0.8f, Sequencer::Pattern("x . . . x . . . x . . . x . . .", 0.25f)},
           {Instrument::Hat, 0.3f, Sequencer::Pattern(". x . x . x . x . x . x . x . x", 0.25f)}},
          150, 4);
    // Variant 3, and any number without a case of its own. An E minor arpeggio climbs for six
    // steps and the bass returns together with the held top note.
    default:
      return Jingle(
          {{Instrument::Square, 0.4f, Sequencer::Pattern("E4 G4 B4 E5 G5 B5 E6 - - - - - . . . .", 0.25f)},
           {Instrument::Pad, 0.3f, Sequencer::Pattern(". . . . . . E4 - - - - - - . . .", 0.25f)},
           {Instrument::Bass, 0.6f, Sequencer::Pattern("E2 . . . . . E2 - - - - - . . . .", 0.25f)},
           {Instrument::Snare, 0.5f, Sequencer::Pattern("x . x . x x x . . . . . . . . .", 0.25f)}},
          144, 4);
  }
}

// 32 steps, 8 beats at 132 bpm, about 3.6 s. The tracks are read in parallel, so an edit to one
// must keep its number of steps or it drifts from the others.
Buffer VictoryTune() {
  return Jingle(
      {{Instrument::Lead, 0.4f,
        Sequencer::Pattern("C5 . C5 . C5 . G4 . C5 - E5 - G5 - - - E5 . G5 . C6 - - - - - - - . . . .",
                           0.25f)},
       {Instrument::Pad, 0.25f,
        Sequencer::Pattern("C4 - - - - - - - F4 - - - - - - - G4 - - - - - - - C4 - - - - - - -", 0.25f)},
       {Instrument::Bass, 0.55f,
        Sequencer::Pattern("C3 . G2 . C3 . G2 . F2 . C3 . F2 . C3 . G2 . D3 . G2 . B2 . C3 - - - - - - .",
                           0.25f)},
       {Instrument::Kick, 0.6f,
        Sequencer::Pattern("x . . . x . . . x . . . x . . . x . . . x . . . x . . . . . . .", 0.25f)},
       {Instrument::Snare, 0.35f,
        Sequencer::Pattern(". . . . x . . . . . . . x . . . . . . . x . . . x x x x . . . .", 0.25f)}},
      132, 8);
}

// 20 steps rather than a whole number of 4-beat bars: 5 beats at 96 bpm, about 3.1 s.
Buffer DefeatTune() {
  return Jingle(
      {{Instrument::Pluck, 0.45f, Sequencer::Pattern("A4 . G4 . E4 - - - D4 . C4 . A3 - - - . . . .", 0.25f)},
       {Instrument::Pad, 0.3f, Sequencer::Pattern("A3 - - - - - - - F3 - - - - - - - E3 - - -", 0.25f)},
       {Instrument::Bass, 0.5f, Sequencer::Pattern("A2 - - - - - - - F2 - - - - - - - E2 - - -", 0.25f)}},
      96, 5);
}

// ---- Looping music -----------------------------------------------------------------------

// A scale as semitone steps from its root, seven degrees.
using Scale = std::array<int, 7>;
// Entries must rise and stay below 12, as DegreeToSemitone adds the octaves itself. Dorian differs
// from minor by its sixth (9 for 8), harmonic minor by its seventh (11 for 10).
constexpr Scale kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr Scale kDorian{0, 2, 3, 5, 7, 9, 10};
constexpr Scale kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr Scale kHarmonic{0, 2, 3, 5, 7, 8, 11};

int DegreeToSemitone(const Scale& scale, int degree) {
  // Rounds down for negative degrees too, because plain division would give octave 0 and a
  // negative index. In minor, degree -1 gives octave -1 and index 6, so 10 - 12 = -2 semitones;
  // degree 8 gives octave 1 and index 1, so 14.
  int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
  int index = degree - octave * 7;
  return scale[index] + 12 * octave;
}

// Notes from degree tokens ("0", "4", "-2", "." rest, "-" hold), relative to `chordDegree`.
std::vector<SeqNote> Degrees(std::string_view steps, const Scale& scale, int rootMidi, int chordDegree,
                             float startBeat, float gain = 1.0f) {
  std::vector<SeqNote> notes;
  int step = 0;
  bool holding = false;
  size_t at = 0;
  while (at < steps.size()) {
    while (at < steps.size() && steps[at] == ' ') ++at;
    if (at >= steps.size()) break;
    size_t end = steps.find(' ', at);
    if (end == std::string_view::npos) end = steps.size();
    std::string_view token = steps.substr(at, end - at);
    at = end;
    // Each token takes a quarter beat, rests and holds included, so the position comes from the
    // token count. "0 - . 4" from beat 4 gives a note at 4 lasting 0.5 and one at 4.75 lasting
    // 0.25.
    float beat = startBeat + 0.25f * static_cast<float>(step++);
    if (token == "-") {
      // `holding` guards notes.back(): a hold before the first note, or after a rest, only passes
      // its time.
      if (holding) notes.back().length += 0.25f;
      continue;
    }
    if (token == "." || token.empty()) {
      holding = false;
      continue;
    }
    int degree = 0;
    // A lone "-" was taken as a hold above, so a minus here belongs to a number such as "-1". The
    // rest of the token must be decimal digits.
    bool negative = token[0] == '-';
    for (size_t i = negative ? 1 : 0; i < token.size(); ++i) degree = degree * 10 + (token[i] - '0');
    if (negative) degree = -degree;
    float midi = static_cast<float>(rootMidi + DegreeToSemitone(scale, chordDegree + degree));
    notes.push_back({beat, 0.25f, midi, gain});
    holding = true;
  }
  return notes;
}

// Loops() fills this by position, so reordering or inserting a field shifts the values of every
// entry. `chords` and `leadBars` must not be empty, since RenderLoop takes the bar number modulo
// their sizes.
struct LoopRecipe {
  float bpm;
  int rootMidi;  // the key's root, around the lead's octave
  Scale scale;
  std::vector<int> chords;  // the scale degree of each bar's chord (the progression repeats)
  int bars;
  Instrument lead;
  std::vector<std::string> leadBars;  // per bar of the melody, cycled; 16 steps each
  std::string bassBar;                // 16 steps of degrees relative to the chord, two octaves down
  std::string kickBar, snareBar, hatBar;
  bool pad;
  float leadGain, bassGain;
};

Buffer RenderLoop(const LoopRecipe& s) {
  SeqTrack lead{s.lead, s.leadGain, {}};
  SeqTrack bass{Instrument::Bass, s.bassGain, {}};
  SeqTrack pad{Instrument::Pad, 0.16f, {}};
  SeqTrack kick{Instrument::Kick, 0.75f, {}};
  SeqTrack snare{Instrument::Snare, 0.35f, {}};
  SeqTrack hat{Instrument::Hat, 0.22f, {}};
  for (int bar = 0; bar < s.bars; ++bar) {
    float start = 4.0f * static_cast<float>(bar);
    // Chords and melody bars cycle independently. With four of each and 8 bars, the pattern plays
    // twice and the loop restarts at the start of the progression.
    int chord = s.chords[static_cast<size_t>(bar) % s.chords.size()];
    const std::string& melody = s.leadBars[static_cast<size_t>(bar) % s.leadBars.size()];
    // Melody degrees count from the bar's chord, not from the key. In the second bar of "map1" the
    // chord is 5 and the melody opens with 4: degree 9 is 15 semitones, so the note is 69 + 15 =
    // 84.
    for (const SeqNote& n : Degrees(melody, s.scale, s.rootMidi, chord, start)) lead.notes.push_back(n);
    for (const SeqNote& n : Degrees(s.bassBar, s.scale, s.rootMidi - 24, chord, start))
      bass.notes.push_back(n);
    if (s.pad) {
      // Every other degree stacked on the chord's own makes a triad inside the scale, one octave
      // below the lead. Chord 5 of "map1" gives notes 65, 69 and 72, an F major chord.
      for (int tone : {0, 2, 4}) {
        float midi = static_cast<float>(s.rootMidi - 12 + DegreeToSemitone(s.scale, chord + tone));
        // Held for 3.75 of the 4 beats, which leaves a short breath before the next bar's chord.
        pad.notes.push_back({start, 3.75f, midi, 1.0f});
      }
    }
    for (const SeqNote& n : Sequencer::Pattern(s.kickBar, 0.25f, start)) kick.notes.push_back(n);
    for (const SeqNote& n : Sequencer::Pattern(s.snareBar, 0.25f, start)) snare.notes.push_back(n);
    for (const SeqNote& n : Sequencer::Pattern(s.hatBar, 0.25f, start)) hat.notes.push_back(n);
  }
  Buffer b =
      Sequencer::Render({lead, bass, pad, kick, snare, hat}, s.bpm, 4.0f * static_cast<float>(s.bars), true);
  // Normalizes directly instead of calling Finish, whose end fade would be heard as a dip each
  // time the loop comes round.
  Synth::Normalize(b, kMusicPeak);
  return b;
}

// The keys are clip names as well: Recipes() adds them to the catalogue and IsLoop() searches
// them. std::less<> lets a string_view be looked up without building a string.
const std::map<std::string, LoopRecipe, std::less<>>& Loops() {
  static const std::map<std::string, LoopRecipe, std::less<>> loops = {
      // Map 1: a driving minor march.
      {"map1",
       {132,
        69,
        kMinor,
        {0, 5, 2, 6},
        8,
        Instrument::Lead,
        {"0 . 2 . 4 - 2 . 0 . 4 . 7 - 4 .", "4 . 2 . 0 - -1 . 0 . 2 . 0 - - .",
         "0 . 2 . 4 - 2 . 4 . 5 . 7 - - .", "7 . 5 . 4 - 2 . 1 . 2 . 0 - - ."},
        "0 - 0 - 0 - 0 - 0 - 0 - 4 - 0 -",
        "x . . . . . . . x . x . . . . .",
        ". . . . x . . . . . . . x . . .",
        "x . x . x . x . x . x . x . x .",
        true,
        0.3f,
        0.55f}},
      // Map 2: a fast gallop in E.
      {"map2",
       {144,
        64,
        kMinor,
        {0, 0, 5, 6},
        8,
        Instrument::Square,
        {"0 0 . 0 3 . 2 . 0 0 . 0 4 . 3 .", "4 4 . 4 5 . 4 . 3 . 2 . 1 - - .",
         "0 0 . 0 3 . 2 . 0 0 . 0 7 . 6 .", "7 . 6 . 4 . 3 . 2 . 1 . 0 - - ."},
        "0 0 0 - 0 0 0 - 0 0 0 - 0 - 4 -",
        "x . . x x . . . x . . x x . . .",
        ". . . . x . . . . . . . x . . x",
        ". x . x . x . x . x . x . x . x",
        true,
        0.28f,
        0.5f}},
      // Map 3: a loose, syncopated groove in D.
      {"map3",
       {118,
        62,
        kDorian,
        {0, 3, 0, 3},
        8,
        Instrument::Pluck,
        {". . 4 . . 2 . 4 - . 0 . 2 - . .", ". . 4 . 5 . 4 . 2 . . 0 . -1 . .",
         ". . 7 . . 6 . 4 - . 2 . 4 - . .", "5 . 4 . 2 . 0 . . . -1 . 0 - - ."},
        "0 - . 0 . . 0 . 4 - . 4 . 2 . .",
        "x . . . . . x . . . x . . . . .",
        ". . . . x . . . . . . . x . . .",
        "x . x x x . x . x . x x x . x .",
        true,
        0.4f,
        0.6f}},
      // Map 4: a tense four-on-the-floor in C harmonic minor.
      {"map4",
       {150,
        60,
        kHarmonic,
        {0, 3, 4, 0},
        8,
        Instrument::Lead,
        {"0 . 0 2 4 . 4 2 6 - 4 . 2 . 0 .", "4 . 3 . 2 . 1 . 0 . 1 . 2 - - .",
         "7 . 6 . 7 . 4 . 6 . 4 . 2 - - .", "0 . 2 . 4 . 6 . 7 - 6 . 7 - - ."},
        "0 . 4 . 0 . 4 . 0 . 4 . 0 . 4 .",
        "x . . . x . . . x . . . x . . .",
        ". . . . x . . . . . . . x . . .",
        ". . x . . . x . . . x . . . x .",
        true,
        0.26f,
        0.55f}},
      // Map 5: a broad, heroic line over a descending bass in F#.
      {"map5",
       {138,
        66,
        kMinor,
        {0, 6, 5, 4},
        8,
        Instrument::Square,
        {"0 - - . 4 - 2 . 4 - 5 . 4 - - .", "7 - - . 6 - 4 . 5 - 4 . 2 - - .",
         "0 - - . 4 - 2 . 7 - 8 . 7 - - .", "9 - - . 7 - 6 . 7 - - - - - . ."},
        "0 . . 0 . . 0 . 0 . . 0 . . 4 .",
        "x . . . . . x . x . . . . . . .",
        ". . . . x . . . . . . . x . x .",
        "x x x . x x x . x x x . x x x .",
        true,
        0.3f,
        0.55f}},
      // Survival: the waves never stop; a relentless gallop in G harmonic minor whose riff
      // climbs a step each bar and breaks at the end of the phrase.
      {"Survival",
       {158,
        67,
        kHarmonic,
        {0, 5, 3, 4},
        8,
        Instrument::Lead,
        {"0 . 0 2 0 . 4 . 0 . 0 2 0 . 6 .", "0 . 0 2 0 . 4 . 7 - 6 . 4 - - .",
         "0 . 0 2 0 . 4 . 0 . 0 2 4 . 7 .", "8 - 7 . 6 - 4 . 6 - 7 - - - . ."},
        "0 0 . 0 0 . 0 0 . 0 0 . 4 . 3 .",
        "x . . x x . . . x . . x x . x .",
        ". . . . x . . . . . . . x . . x",
        "x . x x x . x x x . x x x . x x",
        true,
        0.36f,
        0.42f}},
      // Menu: a calm, bright loop.
      {"Menu1",
       {100,
        72,
        kMajor,
        {0, 5, 3, 4},
        8,
        Instrument::Bell,
        {"0 . . 2 . . 4 . . . 2 . . . . .", "4 . . 5 . . 4 . . . 2 . . . . .",
         "0 . . 2 . . 4 . . . 7 . . . . .", "6 . . 4 . . 2 . . . 1 . . . . ."},
        "0 - - - . . 4 - 0 - - - . . 4 -",
        "x . . . . . . . x . . . . . . .",
        ". . . . . . . . . . . . . . . .",
        ". . x . . . x . . . x . . . x .",
        true,
        0.35f,
        0.45f}},
  };
  return loops;
}

// ---- The catalogue -----------------------------------------------------------------------

using Recipe = std::function<Buffer()>;

// Holds functions, not samples, so building the table renders nothing. The keys are the names that
// Make() accepts, without the clip folder.
const std::map<std::string, Recipe, std::less<>>& Recipes() {
  static const std::map<std::string, Recipe, std::less<>> recipes = [] {
    std::map<std::string, Recipe, std::less<>> r;
    r["Punch1"] = [] { return Thump(170, 55, 0.05f, 2600, 1.0f, 11); };
    r["Dead"] = Dead;
    r["hit1"] = [] { return CriticalHit(1); };
    r["hit2"] = [] { return CriticalHit(2); };
    r["321Fight"] = CountdownFight;
    r["Win1"] = [] { return WinStinger(1); };
    r["Win2"] = [] { return WinStinger(2); };
    r["Lose1"] = [] { return LoseStinger(1); };
    r["Lose2"] = [] { return LoseStinger(2); };
    for (int i = 1; i <= 3; ++i) {
      // `i` is captured by value because the recipe runs long after the loop variable is gone.
      r["Kick" + std::to_string(i)] = [i] { return Kick(i); };
      r["TakeWP" + std::to_string(i)] = [i] { return TakeWeapon(i); };
      r["ThoiKen" + std::to_string(i)] = [i] { return StartFightJingle(i); };
    }
    for (int i = 1; i <= 6; ++i) r["WP_Collision" + std::to_string(i)] = [i] { return WeaponCollision(i); };
    for (int i = 1; i <= 4; ++i) {
      r["FM_Hurt" + std::to_string(i)] = [i] { return Hurt(true, i); };
      r["M_Hurt" + std::to_string(i)] = [i] { return Hurt(false, i); };
    }
    r["Finish_Him"] = [] { return Announcer(false, false); };
    r["Finish_Her"] = [] { return Announcer(false, true); };
    r["Kill_Him"] = [] { return Announcer(true, false); };
    r["Kill_Her"] = [] { return Announcer(true, true); };

    r["UI_Popup_Open"] = PopupOpen;
    r["UI_Back"] = Back;
    r["Click"] = [] { return ClickSound(1400); };
    r["ClickBack"] = [] { return ClickSound(800); };
    r["UI_Tutorial_Click"] = TutorialClick;
    r["UI_Unlock"] = Unlock;
    r["UI_AddGold"] = AddGold;
    r["UI_AddGem"] = AddGem;
    r["SURVIVAL_SKIP"] = SurvivalSkip;
    r["SURVIVAL_END"] = SurvivalEnd;

    r["BGWin"] = VictoryTune;
    r["BGLose"] = DefeatTune;
    // The loops go in last, so a piece that shared its key with an entry above would replace it.
    for (const auto& [name, piece] : Loops()) {
      // The pointer outlives this loop: it refers to an element of the static map, and map
      // elements do not move. That map is also completed before this one, so it is destroyed
      // later.
      const LoopRecipe* loop = &piece;
      r[name] = [loop] { return RenderLoop(*loop); };
    }
    return r;
  }();
  return recipes;
}

}  // namespace

void AudioClipLibrary::Install() {
  const std::vector<std::string>& names = Names();
  // One name stands for the whole set, because the names are registered together; a repeated call
  // therefore ends here.
  if (!names.empty() && rf::AudioClip::HasGenerator(kClipFolder + names.front())) return;
  for (const std::string& name : names) {
    // The lambda keeps its own copy of the bare name. The folder belongs only to the registered
    // key, and Make() would not find a name that includes it.
    rf::AudioClip::RegisterGenerator(kClipFolder + name, [name] { return Make(name); });
  }
}

// Built once from the catalogue, so a new recipe is registered without a second list to maintain.
// The order is the map's sorted one, which puts "321Fight" first.
const std::vector<std::string>& AudioClipLibrary::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, recipe] : Recipes()) out.push_back(name);
    return out;
  }();
  return names;
}

// Renders afresh on each call and keeps no copy. An unknown name gives an empty buffer.
std::vector<float> AudioClipLibrary::Make(std::string_view name) {
  auto found = Recipes().find(name);
  if (found == Recipes().end()) return {};
  return found->second();
}

// Takes the bare name, as Make() does. The jingles "BGWin" and "BGLose" are not in Loops(), so
// they count as one-shots, and so does an unknown name.
bool AudioClipLibrary::IsLoop(std::string_view name) { return Loops().count(name) > 0; }

}  // namespace game
