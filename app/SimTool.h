#pragma once
// `ragfight sim`: the balance tool. Plays many headless autoplay fights in parallel child
// processes and writes fights.csv, winrate.png and a summary table.
#include <ostream>
#include <string>
#include <vector>

namespace app::sim {

// Exit status: 0 when every fight was played, 1 when some could not be run or never ended,
// 2 for a usage error.
int RunSimTool(const std::vector<std::string>& args, const char* argv0, std::ostream& out, std::ostream& err);

}  // namespace app::sim
