#pragma once
// The banner that tells the player, once, that progress cannot be saved and why (a read-only
// profile, a full disk, another copy of the game on the same profile). It watches the profile
// store: when saving starts to fail it shows for a few seconds of real time, then hides; it
// shows again only after saving has worked in between and failed anew. Play goes on.
#include <string>

#include "engine/core/Component.h"

namespace rf {
class Label;
class Object;
}  // namespace rf

namespace game {

class SaveNotice : public rf::Component {
 public:
  static constexpr float kShowSeconds = 6;  // real time
  static constexpr float kFadeSeconds = 0.5f;

  static constexpr const char* kObjectName = "SaveNotice";
  // The process's notice, a hidden banner in the scene that survives loads.
  static SaveNotice* Create();
  // What the player reads for the store's problem ("the disk is full").
  static std::string Message(const std::string& problem);

  rf::Object* banner = nullptr;
  rf::Label* txtTitle = nullptr;
  rf::Label* txtReason = nullptr;

  bool Showing() const;

 protected:
  void Update() override;

 private:
  void SetAlpha(float alpha);

  bool told_ = false;
  float shownFor_ = 0;
};

}  // namespace game
