#include "game/skills/PowSounds.h"

#include <functional>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

namespace game {
namespace {

using rf::Synth;
using rf::Wave;
using Buffer = Synth::Buffer;

constexpr const char* kClipFolder = "AudioData/Clips/";

Buffer Finish(Buffer b, float peak = 0.9f) {
  Synth::Fade(b, 0.0f, 0.01f);
  Synth::Normalize(b, peak);
  return b;
}

// Air torn by something big flying: band-passed noise whose centre glides.
Buffer Whoosh(float seconds, float centre, float q, uint32_t seed) {
  Buffer b = Synth::Noise(seconds, seed);
  Synth::BandPass(b, centre, q);
  Synth::Adsr(b, seconds * 0.5f, seconds * 0.3f, 0.4f, seconds * 0.2f);
  return b;
}

// A heavy landing: a falling sine for the weight, a noise crack on top, some grit.
Buffer Impact(float f0, float tau, float crackCentre, uint32_t seed, float drive = 3) {
  Buffer body = Synth::Tone(Wave::Sine, 0.7f, f0, f0 * 0.3f);
  Synth::Decay(body, 0.001f, tau);
  Buffer crack = Synth::Noise(0.3f, seed);
  Synth::BandPass(crack, crackCentre, 1.5f);
  Synth::Decay(crack, 0.0005f, 0.05f);
  Synth::MixInto(body, crack, 0, 0.9f);
  Synth::Drive(body, drive);
  return body;
}

// A long explosion: low-passed noise closing down, with a deep thud under it.
Buffer Boom(float seconds, uint32_t seed) {
  Buffer b = Synth::Noise(seconds, seed);
  Synth::LowPass(b, 2400, 120);
  Synth::Decay(b, 0.002f, seconds * 0.3f);
  Buffer thud = Synth::Tone(Wave::Sine, seconds, 90, 30);
  Synth::Decay(thud, 0.001f, seconds * 0.25f);
  Synth::MixInto(b, thud, 0, 1.2f);
  Synth::Drive(b, 2);
  return b;
}

// A rising charge: a saw sweeping up with a tremolo that speeds the tension.
Buffer Charge(float seconds, float f0, float f1, float wobble) {
  Buffer b = Synth::Tone(Wave::Saw, seconds, f0, f1, 0.6f);
  Synth::LowPass(b, 800, 5000);
  Synth::Tremolo(b, wobble, 0.5f);
  Synth::Fade(b, seconds * 0.6f, 0.03f);
  return b;
}

// A sci-fi beam: a buzzing square with FM shimmer.
Buffer Beam(float seconds, float f) {
  Buffer b = Synth::Tone(Wave::Square, seconds, f, f * 0.96f, 0.4f, 0.3f);
  Buffer shimmer = Synth::Fm(seconds, f * 2, f * 2.2f, 1.5f, 3, 1);
  Synth::MixInto(b, shimmer, 0, 0.5f);
  Synth::Tremolo(b, 30, 0.35f);
  Synth::Adsr(b, 0.05f, 0.2f, 0.7f, 0.2f);
  return b;
}

// A thunder crack with its rolling rumble.
Buffer Thunder(uint32_t seed) {
  Buffer crack = Synth::Noise(0.25f, seed);
  Synth::HighPass(crack, 1800);
  Synth::Decay(crack, 0.0005f, 0.04f);
  Buffer rumble = Synth::Noise(1.6f, seed + 1);
  Synth::LowPass(rumble, 500, 80);
  Synth::Tremolo(rumble, 7, 0.6f);
  Synth::Decay(rumble, 0.05f, 0.5f);
  Synth::MixInto(crack, rumble, 0.03f, 1.3f);
  Synth::Drive(crack, 2);
  return crack;
}

// Water: bubbling noise with a low gurgle.
Buffer Splash(float seconds, uint32_t seed) {
  Buffer b = Synth::Noise(seconds, seed);
  Synth::BandPass(b, 900, 1.2f);
  Synth::Tremolo(b, 13, 0.7f);
  Synth::Decay(b, 0.01f, seconds * 0.4f);
  Buffer gurgle = Synth::Tone(Wave::Sine, seconds, 180, 90);
  Synth::Tremolo(gurgle, 9, 0.8f);
  Synth::Decay(gurgle, 0.01f, seconds * 0.5f);
  Synth::MixInto(b, gurgle, 0, 0.6f);
  return b;
}

// A bright metallic ring (blades, stars, spears).
Buffer Ring(float f, float tau, float index) {
  Buffer b = Synth::Fm(tau * 5, f, f * 0.98f, 1.41f, index, 0.2f);
  Synth::Decay(b, 0.001f, tau);
  return b;
}

Buffer Then(Buffer a, const Buffer& b, float at, float gain = 1) {
  Synth::MixInto(a, b, at, gain);
  return a;
}

using Recipe = std::function<Buffer()>;

const std::map<std::string, Recipe, std::less<>>& Recipes() {
  static const std::map<std::string, Recipe, std::less<>> recipes = [] {
    std::map<std::string, Recipe, std::less<>> r;
    // Giant punch: a swelling charge, then a meaty blow.
    r["PowH1_1"] = [] { return Finish(Charge(1.2f, 110, 440, 6)); };
    r["PowH1_2"] = [] { return Finish(Impact(140, 0.18f, 1800, 11, 4)); };
    // Falling sword: a rising whistle, then a ringing strike.
    r["PowH2_1"] = [] { return Finish(Then(Whoosh(0.6f, 2400, 4, 21), Ring(1320, 0.05f, 2), 0.0f, 0.4f)); };
    r["PowH2_2"] = [] { return Finish(Then(Impact(200, 0.1f, 3600, 22), Ring(990, 0.25f, 4), 0.01f, 0.7f)); };
    // Spear from the sky: a deep whoosh, a thud with a wooden knock.
    r["PowH3_1"] = [] { return Finish(Whoosh(0.7f, 900, 2.5f, 31)); };
    r["PowH3_2"] = [] { return Finish(Then(Impact(120, 0.2f, 1400, 32), Ring(420, 0.12f, 1), 0, 0.5f)); };
    // Throwing star: a spinning whirr, then a high chime.
    r["PowH4_1"] = [] {
      Buffer b = Whoosh(0.6f, 3000, 6, 41);
      Synth::Tremolo(b, 24, 0.9f);
      return Finish(b);
    };
    r["PowH4_2"] = [] { return Finish(Then(Ring(2100, 0.2f, 3), Impact(260, 0.06f, 5000, 42), 0, 0.6f)); };
    // Bomb: a sizzling fuse, then a big blast.
    r["PowH5_1"] = [] {
      Buffer b = Synth::Noise(0.9f, 51);
      Synth::HighPass(b, 4000);
      Synth::Tremolo(b, 40, 0.8f);
      Synth::Fade(b, 0.05f, 0.1f);
      return Finish(b, 0.6f);
    };
    r["PowH5_2"] = [] { return Finish(Boom(1.4f, 52)); };
    // Surprise box: a jingle of a spring, then a pop and a confetti boom.
    r["PowH6_1"] = [] {
      Buffer b = Synth::Tone(Wave::Triangle, 0.5f, 300, 1200);
      Synth::Tremolo(b, 18, 0.7f);
      Synth::Decay(b, 0.01f, 0.3f);
      return Finish(b, 0.7f);
    };
    r["PowH6_2"] = [] { return Finish(Then(Boom(0.9f, 62), Ring(1760, 0.1f, 2), 0, 0.5f)); };
    // Arrow: a twang of the string, then a thwack.
    r["PowH7_1"] = [] {
      Buffer b = Synth::Tone(Wave::Triangle, 0.4f, 220, 180);
      Synth::Decay(b, 0.002f, 0.12f);
      return Finish(Then(b, Whoosh(0.4f, 2000, 3, 71), 0.05f, 0.7f));
    };
    r["PowH7_2"] = [] { return Finish(Impact(230, 0.08f, 2600, 72)); };
    // Thunderbolt: the crackle of the charge, then the crash.
    r["PowH8_1"] = [] { return Finish(Thunder(81)); };
    r["PowH8_2"] = [] {
      Buffer b = Synth::Noise(0.5f, 82);
      Synth::BandPass(b, 5000, 8);
      Synth::Tremolo(b, 60, 1);
      Synth::Fade(b, 0.2f, 0.1f);
      return Finish(b, 0.6f);
    };
    // Shock wave: one long pulse of air and a low roar.
    r["PowH9"] = [] {
      Buffer b = Whoosh(1.0f, 500, 1.2f, 91);
      Buffer roar = Synth::Tone(Wave::Saw, 1.0f, 80, 50, 0.5f);
      Synth::LowPass(roar, 600, 200);
      Synth::Decay(roar, 0.05f, 0.4f);
      return Finish(Then(b, roar, 0, 0.8f));
    };
    // Thrown axe: a whirling chop through the air, then a heavy bite.
    r["PowH10_1"] = [] {
      Buffer b = Whoosh(0.8f, 1200, 3, 101);
      Synth::Tremolo(b, 11, 0.9f);
      return Finish(b);
    };
    r["PowH10_2"] = [] {
      return Finish(Then(Impact(160, 0.15f, 2200, 102, 4), Ring(700, 0.15f, 2), 0, 0.4f));
    };
    // Laser from above: the beam hums, then burns through.
    r["PowH11_1"] = [] { return Finish(Beam(2.2f, 220)); };
    r["PowH11_2"] = [] { return Finish(Then(Boom(0.8f, 112), Beam(0.4f, 660), 0, 0.4f)); };
    // Meteor: a roaring fall, then a crater.
    r["PowH12_1"] = [] {
      Buffer b = Whoosh(0.9f, 600, 1.5f, 121);
      Buffer crackle = Synth::Noise(0.9f, 122);
      Synth::HighPass(crackle, 3000);
      Synth::Tremolo(crackle, 35, 1);
      return Finish(Then(b, crackle, 0, 0.3f));
    };
    r["PowH12_2"] = [] { return Finish(Boom(1.6f, 123)); };
    // Viper: a hiss, then a snapping bite.
    r["PowH13_1"] = [] {
      Buffer b = Synth::Noise(0.8f, 131);
      Synth::HighPass(b, 5000);
      Synth::Adsr(b, 0.1f, 0.2f, 0.6f, 0.2f);
      return Finish(b, 0.6f);
    };
    r["PowH13_2"] = [] { return Finish(Impact(300, 0.06f, 4000, 132)); };
    // Shark: the water churns, the shark bursts out, the jaws close.
    r["PowH14_1"] = [] { return Finish(Splash(1.8f, 141), 0.7f); };
    r["PowH14_2"] = [] { return Finish(Then(Splash(0.7f, 142), Whoosh(0.5f, 800, 2, 143), 0, 0.8f)); };
    r["PowH14_3"] = [] { return Finish(Impact(110, 0.2f, 1200, 144, 5)); };
    // Hammer: a slow heavy swing, an anvil clang.
    r["PowH15_1"] = [] { return Finish(Whoosh(0.9f, 400, 1.5f, 151)); };
    r["PowH15_2"] = [] { return Finish(Then(Impact(90, 0.25f, 1600, 152), Ring(560, 0.4f, 5), 0, 0.8f)); };
    // Trident: three rising tones, a triple strike.
    r["PowH16_1"] = [] {
      Buffer b = Ring(660, 0.15f, 1);
      b = Then(b, Ring(880, 0.15f, 1), 0.12f);
      b = Then(b, Ring(1100, 0.2f, 1), 0.24f);
      return Finish(Then(b, Whoosh(0.6f, 1500, 3, 161), 0.1f, 0.5f));
    };
    r["PowH16_2"] = [] {
      Buffer b = Impact(180, 0.1f, 2800, 162);
      b = Then(b, Impact(200, 0.1f, 3000, 163), 0.07f);
      return Finish(Then(b, Impact(220, 0.12f, 3200, 164), 0.14f));
    };
    // Ghost: an eerie wail, then a cold burst.
    r["PowH17_1"] = [] {
      Buffer b = Synth::Tone(Wave::Sine, 1.2f, 500, 300);
      Synth::Tremolo(b, 5, 0.6f);
      Buffer high = Synth::Tone(Wave::Triangle, 1.2f, 750, 460, 0.4f);
      Synth::Adsr(b, 0.2f, 0.3f, 0.7f, 0.4f);
      return Finish(Then(b, high, 0, 0.5f), 0.7f);
    };
    r["PowH17_2"] = [] {
      Buffer b = Synth::Noise(0.8f, 172);
      Synth::BandPass(b, 1500, 2);
      Synth::Decay(b, 0.002f, 0.2f);
      return Finish(Then(b, Ring(1240, 0.3f, 6), 0, 0.6f));
    };
    return r;
  }();
  return recipes;
}

}  // namespace

void PowSounds::Install() {
  const std::vector<std::string>& names = Names();
  if (rf::AudioClip::HasGenerator(kClipFolder + names.front())) return;
  for (const std::string& name : names) {
    rf::AudioClip::RegisterGenerator(kClipFolder + name, [name] { return Make(name); });
  }
}

const std::vector<std::string>& PowSounds::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, recipe] : Recipes()) out.push_back(name);
    return out;
  }();
  return names;
}

std::vector<float> PowSounds::Make(std::string_view name) {
  auto found = Recipes().find(name);
  return found == Recipes().end() ? std::vector<float>{} : found->second();
}

}  // namespace game
