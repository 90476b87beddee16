#pragma once
// One reward toast: an icon and a label that rise from their rest position and fade out.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rf {
class Label;
class Image;
}  // namespace rf

namespace game {

class Mover;
class Fader;

class ToastScript : public rf::Component {
 public:
  rf::Label* textValue = nullptr;
  rf::Image* imgPreview = nullptr;
  Mover* mover = nullptr;
  Fader* fader = nullptr;
  rf::Vec2 originalocalPos;
  rf::Color colorOriginal{255, 255, 255, 255};

  // Records the rest position and adds the mover and the fader.
  void Setup();
  // Restarts the toast from its rest position with full alpha and rises by `yPos`.
  void Show(const std::string& text, float speed, float yPos);

 private:
  void SetAlpha(uint8_t alpha);
  void Finish();
};

}  // namespace game
