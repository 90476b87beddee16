// Text tables: the splitter, the number readers and the game's table readers (experience steps,
// level configurations, enemy stats) on any bytes.
#include <vector>

#include "engine/content/TextTable.h"
#include "fuzz/FuzzSupport.h"
#include "game/battle/LevelTexts.h"
#include "game/data/Character.h"
#include "game/economy/PlayerLevel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  std::string_view text = fuzz::Text(data, size);
  // The parity of the size picks Parse's flag without spending an input byte: 10 bytes pass true,
  // 11 pass false.
  for (const rf::TextTable::Row& row : rf::TextTable::Parse(text, size % 2 == 0)) {
    // Every field goes through all four readers whatever its column, so each meets text meant for
    // another.
    for (const std::string& field : row.fields) {
      (void)rf::TextTable::ParseInt(field);
      (void)rf::TextTable::ParseFloat(field);
      (void)rf::TextTable::ParseDecimalComma(field);
      (void)game::LevelTexts::ParseSpeed(field);
    }
  }
  (void)game::PlayerLevel::ParseTable(text, "PlayerLevel.txt");
  (void)game::LevelTexts::FindLevelConfig(text, "LevelConfig.txt", "L1");
  std::vector<game::CharacterFormat> stats;
  for (game::MODE mode : {game::MODE::Normal, game::MODE::Nightmare}) {
    // Both modes share one vector; clearing it keeps the Normal rows from piling up under the
    // Nightmare ones.
    stats.clear();
    (void)game::LevelTexts::ReadEnemyStats(text, "EnemyInfo.txt", 1, mode, 3, stats);
  }
  return 0;
}
