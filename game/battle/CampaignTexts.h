#pragma once
// The campaign's authoring texts written from the difficulty curve and the cast rules: each
// map's level queues ("EnemyInMap/map<n>/LevelConfig"), its enemies' stats per mode
// ("EnemyInMap/map<n>/EnemyInfo") and its gold and experience ("GoldExp/map<n>/GoldExpMap<n>").
// The builders write them with --texts; a test checks that the shipped texts equal them.
#include <string>

#include "game/battle/CampaignCurve.h"

namespace game::campaign {

std::string LevelConfigText(const CampaignCurve& curve, int map);
std::string EnemyInfoText(const CampaignCurve& curve, int map);
std::string GoldExpText(const CampaignCurve& curve, int map);

}  // namespace game::campaign
