#pragma once
// The membership rank: it follows the membership total of gems ("TotalGemCount") by the
// thresholds of VipMemberData::VipRange and is stored in "UserVip" for the battle, the stamina
// clock and the screens to read. Reaching a rank for the first time ("VipUnlock" + rank unset)
// gives the day's survival entries of that rank and is announced once; crossing several
// thresholds at once announces the highest only.
#include <string>
#include <vector>

namespace game {

struct VipState {
  float currentValue = 0;  // the membership total
  float nextValue = 0;     // threshold of the next rank (of rank 5 at rank 5)
  int vipRank = 0;
  float ratio = 0;  // progress toward nextValue from 0; 1 at rank 5
};

class VipContainer {
 public:
  // The rank a membership total reaches, with its progress.
  static VipState StateFor(int totalGems);
  // Stores the rank of the stored total and answers the rank to announce now (0: none). The
  // announcement flag and the rank's survival entries are set here, so a rank is announced once.
  static int Check();
  // Stores the rank without announcing anything (process start: the battle and the stamina
  // clock read the stored rank before any menu runs).
  static void StoreRank();
  // "( 499/500 )".
  static std::string GetProcess(const VipState& state);
  // "VIP1".
  static std::string VipNext(const VipState& state);
  // The benefits of rank 1 ... 5 as the texts store them (rich text, "\n" line feeds), from
  // "Uservip/VipBenefits"; "" for rank 0 or a rank the file has no good line for.
  static std::string BenefitText(int rank);
  // The bullet items of a benefit text without their colour marks.
  static std::vector<std::string> BenefitItems(const std::string& text);
};

}  // namespace game
