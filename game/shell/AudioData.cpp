/*
 * Builds a sound table from a definition asset and looks entries up by name. Load turns each
 * object in the "Sounds" array into a Sound, in file order and with its clip already requested;
 * both Find overloads then scan that vector from the front.
 */
#include "game/shell/AudioData.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/AssetReader.h"
#include "engine/core/Log.h"
#include "game/shell/AudioClipLibrary.h"

namespace game {

AudioData AudioData::Load(std::string_view path) {
  // The recipes have to be registered before the loop below loads clips by path.
  AudioClipLibrary::Install();
  AudioData data;
  rf::Asset asset = rf::Asset::Load(path);
  if (!asset.Ok()) return data;  // the reader has logged the file
  rf::AssetNode sounds = asset.Root().Child("Sounds");
  if (!sounds.IsArray()) {
    sounds.Present() ? sounds.ReportInvalid("an array of sounds")
                     : rf::Log::Error("AudioData " + asset.FileName() + ": no \"Sounds\" array");
    return data;
  }
  for (size_t i = 0; i < sounds.Size(); ++i) {
    rf::AssetNode entry = sounds.At(i);
    if (!entry.IsObject()) {
      entry.ReportInvalid("a sound object");
      continue;
    }
    Sound sound;
    sound.sName = entry.GetString("sName", "");
    sound.fVolume = entry.GetFloat("fVolume", 1.0f);
    sound.fPitch = entry.GetFloat("fPitch", 1.0f);
    sound.loop = entry.GetBool("loop", false);
    std::string clipPath = entry.GetString("clip", "");
    // An entry without a clip path stays in the table with its default clip.
    if (!clipPath.empty()) sound.clip = rf::AudioClip::Load(clipPath);
    data.Sounds.push_back(std::move(sound));
  }
  return data;
}

// The pointer aims into Sounds, so adding or removing entries can leave it dangling.
Sound* AudioData::Find(std::string_view name) {
  for (Sound& sound : Sounds) {
    if (sound.sName == name) return &sound;
  }
  return nullptr;
}

const Sound* AudioData::Find(std::string_view name) const {
  for (const Sound& sound : Sounds) {
    if (sound.sName == name) return &sound;
  }
  return nullptr;
}

}  // namespace game
