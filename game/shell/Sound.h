#pragma once
// One entry of a sound table: the name other code plays it by, its clip and how it plays.
#include <memory>
#include <string>

namespace rf {
class AudioClip;
class AudioSource;
}  // namespace rf

namespace game {

struct Sound {
  std::string sName;                    // the lookup key
  std::shared_ptr<rf::AudioClip> clip;  // may be empty when the clip's resource is missing
  float fVolume = 1.0f;
  float fPitch = 1.0f;
  bool loop = false;
  rf::AudioSource* audioSource = nullptr;  // set at run time by the player that owns the source
};

}  // namespace game
