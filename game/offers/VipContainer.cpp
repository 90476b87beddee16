/*
 * Turns the membership gem total into a rank with its progress, keeps the stored rank in step, and
 * supplies the texts the membership screens show. The rank is worked out afresh from the total on
 * each call. Check builds on that to decide whether a rank still has to be announced. Benefit
 * texts are loaded from a resource on first use, kept by rank, and split into plain items on
 * request.
 */
#include "game/offers/VipContainer.h"

#include <array>
#include <cstdio>
#include <optional>

#include "engine/content/Resources.h"
#include "engine/content/TextTable.h"
#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/data/SurvivalData.h"
#include "game/data/VipMemberData.h"

namespace game {
namespace {

constexpr const char* kBenefitsPath = "Uservip/VipBenefits";

// Prints whole values without decimals, so 499 gives "499". "%g" keeps six significant digits,
// which fits the buffer easily.
std::string Plain(float value) {
  char text[24];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// The slot number is the rank, so slot 0 stays empty. A missing file leaves all slots empty, and a
// later good line for the same rank replaces the earlier one.
std::array<std::string, VipMemberData::RankCount> LoadBenefits() {
  std::array<std::string, VipMemberData::RankCount> texts{};
  std::optional<std::string> file = rf::Resources::LoadText(kBenefitsPath);
  if (!file) return texts;
  std::string name = std::string(kBenefitsPath) + ".txt";
  for (const rf::TextTable::Row& row : rf::TextTable::Parse(*file, true)) {
    // Lines starting with '#' are skipped first, otherwise they would raise the warning below.
    if (row.At(0).rfind('#', 0) == 0) continue;
    std::optional<int> rank = rf::TextTable::ParseInt(row.At(0));
    if (!rank || *rank < 1 || *rank >= VipMemberData::RankCount || row.At(1).empty()) {
      rf::Log::Warning("\"" + name + "\" line " + std::to_string(row.lineNumber) +
                       ": not a rank 1-5 with its text; the line is skipped");
      continue;
    }
    std::string text;
    const std::string& raw = row.At(1);
    for (size_t i = 0; i < raw.size(); ++i) {
      // A typed backslash and n become one line feed. Any other backslash is copied as it stands,
      // also one at the very end.
      if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
        text += '\n';
        ++i;
      } else {
        text += raw[i];
      }
    }
    texts[static_cast<size_t>(*rank)] = text;
  }
  return texts;
}

}  // namespace

VipState VipContainer::StateFor(int totalGems) {
  VipState state;
  state.currentValue = static_cast<float>(totalGems);
  // The loop does not stop at the first match, so the last threshold reached decides; this relies
  // on VipRange rising with the rank.
  for (int r = 0; r < VipMemberData::RankCount; ++r) {
    if (state.currentValue >= static_cast<float>(VipMemberData::VipRange[static_cast<size_t>(r)]))
      state.vipRank = r;
  }
  // The top rank has no next threshold, and reading one would run past the end of the table.
  if (state.vipRank == VipMemberData::RankCount - 1) {
    state.nextValue = static_cast<float>(VipMemberData::VipRange.back());
    state.ratio = 1;
  } else {
    state.nextValue = static_cast<float>(VipMemberData::VipRange[static_cast<size_t>(state.vipRank + 1)]);
    // Measured from 0, not from the current rank's threshold: 250 gems toward 500 give 0.5.
    state.ratio = state.currentValue / state.nextValue;
  }
  return state;
}

void VipContainer::StoreRank() {
  int rank = StateFor(GameData::TotalGem()).vipRank;
  if (GameData::UserVip() != rank) GameData::SetUserVip(rank);
}

int VipContainer::Check() {
  VipState state = StateFor(GameData::TotalGem());
  // Stored before VipUnlock is asked: that call takes no rank, and the flag belongs to one rank.
  if (GameData::UserVip() != state.vipRank) GameData::SetUserVip(state.vipRank);
  if (state.vipRank == 0 || VipMemberData::VipUnlock()) return 0;
  VipMemberData::SetVipUnlock(true);
  SurvivalData::UpgradeVip();
  rf::Log::Info("VipContainer: membership rank " + std::to_string(state.vipRank) + " reached");
  return state.vipRank;
}

std::string VipContainer::GetProcess(const VipState& state) {
  return "( " + Plain(state.currentValue) + "/" + Plain(state.nextValue) + " )";
}

// At the top rank this would name a rank that does not exist, so callers check for it first.
std::string VipContainer::VipNext(const VipState& state) { return "VIP" + std::to_string(state.vipRank + 1); }

std::string VipContainer::BenefitText(int rank) {
  // Loaded once, on the first call; later calls reuse the same texts.
  static const std::array<std::string, VipMemberData::RankCount> texts = LoadBenefits();
  if (rank < 1 || rank >= VipMemberData::RankCount) return "";
  return texts[static_cast<size_t>(rank)];
}

// "<b>*</b> More gold" loses its marks, then the star, and becomes "More gold". Lines with nothing
// left are dropped. An unclosed '<' swallows the rest of its own line but not the next.
std::vector<std::string> VipContainer::BenefitItems(const std::string& text) {
  std::vector<std::string> items;
  for (std::string_view line : rf::TextTable::SplitLines(text)) {
    std::string item;
    // Drop every "<...>" mark and the bullet star the marks colour.
    bool inMark = false;
    for (char c : line) {
      if (c == '<') inMark = true;
      if (!inMark) item += c;
      if (c == '>') inMark = false;
    }
    std::string_view trimmed = rf::TextTable::Trim(item);
    if (!trimmed.empty() && trimmed.front() == '*') trimmed = rf::TextTable::Trim(trimmed.substr(1));
    if (!trimmed.empty()) items.emplace_back(trimmed);
  }
  return items;
}

}  // namespace game
