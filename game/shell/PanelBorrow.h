#pragma once
// Shows the panel of an additive scene inside another screen: loads that scene when it is not
// loaded, looks for its panel at a fixed interval until the scene has built it, and moves the
// panel under the borrowing screen's anchor. From then on the panel belongs to the borrower's
// scene, so the borrower destroys it once the panel's own scene is unloaded (its close button
// unloads that scene) and nothing is left on the screen.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace rf {
class Object;
}

namespace game {

class PanelBorrow : public rf::Component {
 public:
  // Where the panel goes, and how it sits there.
  rf::Object* anchor = nullptr;
  rf::Vec2 localPosition{0, 0};
  float scale = 1;

  // The borrowed panel while it is shown here, or nullptr.
  rf::Object* Borrowed() const { return borrowed_.Get(); }
  bool Waiting() const { return waiting_; }

 protected:
  PanelBorrow(std::string sceneName, float interval)
      : sceneName_(std::move(sceneName)), interval_(interval) {}
  // Loads the scene unless it is loaded, then waits for the panel.
  void Borrow();
  // The panel once the scene has built it, or nullptr.
  virtual rf::Object* FindPanel() const = 0;

  void Update() override;

 private:
  void Take(rf::Object* panel);

  std::string sceneName_;
  float interval_;
  float wait_ = 0;
  bool waiting_ = false;
  rf::Ref<rf::Object> borrowed_;
};

}  // namespace game
