#pragma once
// Battle sound effects. One source per table entry; obeys "OnSound" and "VolumeSound" and
// re-reads them on ChangeSetting. Created on first use and kept across scene loads.
//   game::AudioManager::Instance()->Play("Punch1");
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"
#include "game/shell/AudioData.h"
#include "game/shell/EventDispatcher.h"

namespace game {

class AudioManager : public rf::Component {
 public:
  static constexpr const char* kObjectName = "Singleton - AudioManager";
  static constexpr const char* kTablePath = "AudioData/AudioData";
  // Real seconds during which further "Punch1" requests are dropped.
  static constexpr float kPunchBlockSeconds = 0.25f;

  // The process's player, created on first use; null only while a tree is being built (it wakes
  // with the tree). Callers keep `if (auto* audio = Instance())`: a missing sound only silences.
  static AudioManager* Instance();
  static bool HasInstance() { return static_cast<bool>(instance); }
  static void ResetStatics() { instance.Reset(); }

  AudioData audioData;
  bool bOn = true;
  float fValueVolume = 100.0f;  // "VolumeSound" as stored, 0 … 100
  bool bBlockKick = false;
  bool bBlockPunch = false;

  // Plays the entry named `name`; a missing name is ignored.
  void Play(const std::string& name);
  void PlayKick();         // "Kick1" … "Kick3"
  void PlayPickWP();       // "TakeWP1" … "TakeWP3"
  void PlayWPCollision();  // "WP_Collision1" … "WP_Collision6"
  // "FM_Hurt1…4" when bSex, else "M_Hurt1…4"; a missing entry logs an error.
  void PlayHurt(bool bSex);

  void ChangeSetting(const EventParam& param);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  rf::Connection onChangeSetting_;
  static inline rf::Ref<AudioManager> instance;
};

inline const rf::ProcessReset resetAudioManager{&AudioManager::ResetStatics};

}  // namespace game
