#pragma once
// The menu music on one source `ads`. Obeys "OnMusic" and "VolumeMusic" (÷ 100).
//   game::MusicMenuManager::Instance()->Play("Menu1");
#include "game/shell/MusicPlayer.h"

namespace game {

class MusicMenuManager : public MusicPlayer<MusicMenuManager> {
 public:
  static constexpr const char* kTypeName = "game::MusicMenuManager";
  static constexpr const char* kTablePath = "AudioData/MusicMenuData";
  static constexpr const char* kLogName = "MusicMenuManager";
};

}  // namespace game
