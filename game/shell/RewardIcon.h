#pragma once
// The picture of a reward drawn with code: a gold coin, a gem or a stamina bolt. It is an
// Image, so fades and tints act on it like on any other picture.
#include "engine/ui/Image.h"
#include "game/data/Enums.h"

namespace game {

class RewardIcon : public rf::Image {
 public:
  TypeReward kind = TypeReward::Gold;

  void Draw(rf::RenderDevice& device) const override;
};

}  // namespace game
