#pragma once
// The reward panels "DailyReward", "Achievement" and "Video" and the reward pop-ups (level
// boxes, membership), registered together.

namespace game {

void RegisterRewardScenes();

}  // namespace game
