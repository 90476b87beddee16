/*
 * Draws the points as one polyline.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/RenderDevice.h"

namespace rf {

void LineRenderer::Draw(RenderDevice& device) const {
  // World points must not get the owner's transform too.
  if (useWorldSpace) device.ResetTransform();
  device.DrawPolyline(points, width, color, loop);
}

}  // namespace rf
