#pragma once
// The settings page of the menu: music, sound, vibration and the side of the movement stick
// (each stored at once and heard by the audio at once), the version card, the news card, the
// community page and the rating prompt.
#include <string>

#include "engine/core/Component.h"

namespace rf {
class Object;
class Toggle;
}  // namespace rf

namespace game {

class SettingCantro : public rf::Component {
 public:
  rf::Toggle* toggleMusic = nullptr;
  rf::Toggle* toggleSound = nullptr;
  rf::Toggle* toggleVibrate = nullptr;
  rf::Toggle* toggleJoyLeft = nullptr;
  rf::Object* MainHud = nullptr;  // the rating prompt and the cards go here

  static SettingCantro* Build(rf::Object* page, rf::Object* popupParent);

  void ShowNew();
  void ShowInfo();
  void Community();
  void Rating();
  // The toggles show the stored settings.
  void Refresh();

  static void RegisterTemplates();

 protected:
  void Start() override;
};

}  // namespace game
