#pragma once
// Shows the achievements panel on the screen that holds this component, under its
// `archivement` anchor.
#include "game/shell/PanelBorrow.h"

namespace game {

class AchievementChecking : public PanelBorrow {
 public:
  static constexpr float kPollInterval = 0.5f;  // real seconds between looks for the panel
  static constexpr const char* kPanelName = "panelimgAchivement";

  AchievementChecking();

  rf::Object*& archivement = anchor;

  void LoadScene();

 protected:
  rf::Object* FindPanel() const override;
};

}  // namespace game
