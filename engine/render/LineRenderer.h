#pragma once
// A world-space polyline: in world units (useWorldSpace) or in its object's local units.
#include <vector>

#include "engine/render/Drawable.h"

namespace rf {

class LineRenderer : public Drawable {
 public:
  void Draw(RenderDevice& device) const override;

  std::vector<Vec2> points;
  float width = 0.05f;
  bool useWorldSpace = true;
  bool loop = false;
};

}  // namespace rf
