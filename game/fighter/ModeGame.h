#pragma once
// Which kind of fight a scene runs: a campaign battle or a survival run.
namespace game {

enum class ModeGame { None = 0, Single = 1, Survival = 2 };

}  // namespace game
