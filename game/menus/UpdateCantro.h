#pragma once
// The update prompt shown at start-up when a newer version is announced. Either answer lets
// the start-up go on and is remembered, so the prompt never comes back.
#include <functional>

#include "engine/core/Component.h"

namespace rf {
class Label;
}

namespace game {

class UpdateCantro : public rf::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/UIUpdate";

  rf::Label* textUpdate = nullptr;
  std::function<void()> cbLoadScene;

  void Register(std::function<void()> a) { cbLoadScene = std::move(a); }
  void ClickLater();
  void ClickUpdate();
  void ClickFB();

 protected:
  void Start() override;

 private:
  // Goes on with the start-up, remembers the answer and closes the prompt.
  void Answer(bool openStore);
};

// The template of the update prompt.
void RegisterUpdatePrompt();

}  // namespace game
