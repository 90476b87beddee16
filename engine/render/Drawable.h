#pragma once
// Something the render pass draws: a component with a space (world through the main camera,
// or screen on the UI canvas), a sorting layer and order, and a colour. Draw is const:
// drawing reads game state and never changes it, so a headless run equals a windowed one.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Transform2D.h"

namespace rf {

class RenderDevice;

enum class DrawSpace { World, Screen };

class Drawable : public Component {
 public:
  Drawable() { MarkDrawable(); }
  // Called with the device's transform set to DrawTransform() and its opacity to
  // DrawOpacity(): draw in the owner's local units.
  virtual void Draw(RenderDevice& device) const = 0;
  // Default: the owner's world transform (position, rotation, lossy scale).
  virtual Transform2D DrawTransform() const;
  virtual float DrawOpacity() const { return 1; }

  DrawSpace space = DrawSpace::World;
  std::string sortingLayer = "Default";
  int orderInLayer = 0;
  // Screen space only: this drawable and everything below it in the hierarchy sort by this
  // drawable's layer and order instead of plain hierarchy order (a pop-up above its siblings).
  bool overrideSorting = false;
  Color color;

  // Whether this is an rf::Widget (set by its constructor): a flag is far cheaper to read than
  // a dynamic_cast for the walks that look at every widget of a screen each frame.
  bool IsWidget() const { return widget_; }

 protected:
  void MarkWidget() { widget_ = true; }

 private:
  bool widget_ = false;
};

}  // namespace rf
