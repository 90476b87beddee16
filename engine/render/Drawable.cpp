/*
 * Supplies the default draw transform from the owner's world placement, or identity without an
 * owner.
 */
#include "engine/render/Drawable.h"

#include "engine/core/Object.h"

namespace rf {

Transform2D Drawable::DrawTransform() const {
  const Object* owner = Owner();
  if (!owner) return Transform2D::Identity();
  return Transform2D::FromTrs(owner->Position(), owner->Rotation(), owner->LossyScale());
}

}  // namespace rf
