#pragma once
// Battle music: one background piece on `ads` and jingles over it on `adsOneShot`. Obeys
// "OnMusic" and "VolumeMusic" (÷ 100) and re-reads them on ChangeSetting.
//   game::MusicManager::Instance()->Play("map1");
#include <string>

#include "game/shell/MusicPlayer.h"

namespace game {

class MusicManager : public MusicPlayer<MusicManager> {
 public:
  static constexpr const char* kTypeName = "game::MusicManager";
  static constexpr const char* kTablePath = "AudioData/MusicData";
  static constexpr const char* kLogName = "MusicManager";

  rf::AudioSource* adsOneShot = nullptr;

  // A jingle over the background.
  void PlayOneShot(const std::string& name);
  void PlayStartFight();  // "ThoiKen1" … "ThoiKen3"

 protected:
  void Awake() override;
};

}  // namespace game
