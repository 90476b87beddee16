/*
 * Turns the finished fights into a CSV file, a terminal table and a PNG heat map. WriteCsv prints
 * one line per fight, while Tabulate folds the rows into a WinTable, grouping retries by hero and
 * seed; PrintSummary and WriteHeatMap then only read that table. The image is drawn in memory on a
 * Canvas with a built-in dot font and handed to Screenshot::SavePng. Tabulate expects levels 1 to
 * 15, since level - 1 is its column index.
 */
#include "app/SimReport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <map>
#include <tuple>

#include "engine/render/PixelBuffer.h"
#include "engine/render/Screenshot.h"

namespace app::sim {
namespace {

// Columns per table row. It has to cover the highest level ParseLevelSpec lets through, which has
// its own constant of the same value.
constexpr int kLevels = 15;

std::string Fixed(double value, int decimals) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// A 3x5 pixel font for the heat map's labels: digits, capitals, a few signs.
const std::map<char, std::array<const char*, 5>>& Glyphs() {
  // Built on the first call and kept for the whole run. Each glyph is five rows of three dots, and
  // Text reads exactly those indexes, so a new glyph must have that shape.
  static const std::map<char, std::array<const char*, 5>> glyphs{
      {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
      {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", ".##", "..#", "###"}},
      {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "###", "..#", "###"}},
      {'6', {"###", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
      {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "###"}},
      {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
      {'E', {"###", "#..", "##.", "#..", "###"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
      {'I', {"###", ".#.", ".#.", ".#.", "###"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
      {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
      {'O', {"###", "#.#", "#.#", "#.#", "###"}}, {'P', {"###", "#.#", "###", "#..", "#.."}},
      {'R', {"##.", "#.#", "##.", "#.#", "#.#"}}, {'S', {"###", "#..", "###", "..#", "###"}},
      {'T', {"###", ".#.", ".#.", ".#.", ".#."}}, {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
      {'W', {"#.#", "#.#", "###", "###", "#.#"}}, {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
      {'Z', {"###", "..#", ".#.", "#..", "###"}}, {'G', {"###", "#..", "#.#", "#.#", "###"}},
      {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {'C', {"###", "#..", "#..", "#..", "###"}},
      {'%', {"#.#", "..#", ".#.", "#..", "#.#"}}, {'/', {"..#", "..#", ".#.", "#..", "#.."}},
      {'.', {"...", "...", "...", "...", ".#."}}, {'-', {"...", "...", "###", "...", "..."}},
      {' ', {"...", "...", "...", "...", "..."}}, {'s', {"...", ".##", ".#.", "..#", "##."}},
      {'B', {"##.", "#.#", "##.", "#.#", "##."}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
      {'J', {"..#", "..#", "..#", "#.#", "###"}}, {'Q', {"###", "#.#", "#.#", "###", "..#"}},
      {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
  };
  return glyphs;
}

class Canvas {
 public:
  Canvas(int width, int height) {
    pixels_.width = width;
    pixels_.height = height;
    pixels_.rgba.assign(static_cast<size_t>(width) * height * 4, 255);
  }
  void Fill(int x, int y, int w, int h, std::array<uint8_t, 3> color) {
    // Clipped to the image, so a rectangle may hang over an edge: x = -3 with w = 5 paints columns
    // 0 and 1.
    for (int yy = std::max(0, y); yy < std::min(pixels_.height, y + h); ++yy) {
      for (int xx = std::max(0, x); xx < std::min(pixels_.width, x + w); ++xx) {
        uint8_t* p = &pixels_.rgba[(static_cast<size_t>(yy) * pixels_.width + xx) * 4];
        p[0] = color[0];
        p[1] = color[1];
        p[2] = color[2];
        p[3] = 255;
      }
    }
  }
  // Text at `scale` pixels per font dot; returns the width drawn.
  int Text(int x, int y, const std::string& text, int scale, std::array<uint8_t, 3> color) {
    int cursor = x;
    for (char c : text) {
      // Small letters share the capitals' glyphs, except s, which has its own. A character without
      // a glyph leaves a gap of normal width.
      char key = (c >= 'a' && c <= 'z' && c != 's') ? static_cast<char>(c - 'a' + 'A') : c;
      auto glyph = Glyphs().find(key);
      if (glyph != Glyphs().end()) {
        for (int row = 0; row < 5; ++row) {
          for (int col = 0; col < 3; ++col) {
            if (glyph->second[static_cast<size_t>(row)][col] == '#')
              Fill(cursor + col * scale, y + row * scale, scale, scale, color);
          }
        }
      }
      // Three dots for the glyph and one for the gap. TextWidth uses the same 4, so the two must
      // change together or centred labels shift.
      cursor += 4 * scale;
    }
    return cursor - x;
  }
  static int TextWidth(const std::string& text, int scale) {
    return static_cast<int>(text.size()) * 4 * scale;
  }
  const rf::PixelBuffer& Pixels() const { return pixels_; }

 private:
  rf::PixelBuffer pixels_;
};

// Red for no wins through yellow to green for all.
std::array<uint8_t, 3> RateColor(double rate) {
  // `rate` must lie in [0, 1], or a mixed value could leave the range of a byte. A rate of 0.25
  // gives t = 0.5 and the colour 216, 127, 58, halfway between red and yellow.
  auto mix = [](double a, double b, double t) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); };
  if (rate < 0.5) {
    double t = rate / 0.5;
    return {mix(196, 235, t), mix(58, 196, t), mix(52, 64, t)};
  }
  double t = (rate - 0.5) / 0.5;
  return {mix(235, 62, t), mix(196, 170, t), mix(64, 84, t)};
}

}  // namespace

// The fields stand in the order of kCsvHeader, and both must change together. Nothing is quoted,
// so no field may hold a comma. A fight without a result line is written as L with the default
// numbers.
std::string CsvLine(const FightRow& row) {
  const FightResult& r = row.result;
  return "map" + std::to_string(row.level.map) + "," + row.level.mode + "," +
         std::to_string(row.level.level) + "," + row.hero + "," + row.upgrades + "," +
         std::to_string(row.seed) + "," + (r.win ? "W" : "L") + "," + std::to_string(r.stars) + "," +
         Fixed(r.clock, 2) + "," + Fixed(r.hpLeft, 3) + "," + (r.revived ? "1" : "0") + "," +
         Fixed(r.hazardDamage, 0) + "," + Fixed(r.blowDamage, 0);
}

bool WriteCsv(const std::string& path, const std::vector<FightRow>& rows) {
  std::ofstream file(path, std::ios::trunc);
  if (!file) return false;
  file << kCsvHeader << "\n";
  for (const FightRow& row : rows) file << CsvLine(row) << "\n";
  // Pushes buffered text out so that a failed write, such as on a full disk, shows in the stream
  // state returned below.
  file.flush();
  return static_cast<bool>(file);
}

WinTable Tabulate(const std::vector<FightRow>& rows) {
  // Rows in campaign order: by mode, then map.
  std::map<std::pair<int, int>, std::string> names;
  for (const FightRow& row : rows)
    names[{row.level.modeIndex, row.level.map}] =
        "map" + std::to_string(row.level.map) + " " + row.level.mode;
  WinTable table;
  std::map<std::pair<int, int>, size_t> index;
  // A std::map walks its keys in order, so the row numbers follow mode, then map, whatever order
  // the fights came in.
  for (const auto& [key, name] : names) {
    index[key] = table.rowNames.size();
    table.rowNames.push_back(name);
  }
  table.cells.assign(table.rowNames.size(), std::vector<LevelCell>(kLevels));
  std::vector<std::vector<std::vector<double>>> winClocks(table.rowNames.size(),
                                                          std::vector<std::vector<double>>(kLevels));
  std::map<std::tuple<size_t, size_t, std::string, int>, bool> players;  // won by that player
  for (const FightRow& row : rows) {
    size_t r = index[{row.level.modeIndex, row.level.map}];
    size_t l = static_cast<size_t>(row.level.level - 1);
    ++table.cells[r][l].fights;
    // A new key starts as false, and one win among the attempts makes it true for good. Two losses
    // and a win by C1 with seed 1 give 3 fights, 1 player and 1 win.
    bool& won = players[{r, l, row.hero, row.seed}];
    won = won || row.result.win;
    if (row.result.win) winClocks[r][l].push_back(row.result.clock);
  }
  for (const auto& [key, won] : players) {
    LevelCell& cell = table.cells[std::get<0>(key)][std::get<1>(key)];
    ++cell.players;
    cell.wins += won ? 1 : 0;
  }
  for (size_t r = 0; r < table.cells.size(); ++r) {
    for (size_t l = 0; l < kLevels; ++l) {
      auto& clocks = winClocks[r][l];
      if (clocks.empty()) continue;
      std::sort(clocks.begin(), clocks.end());
      size_t n = clocks.size();
      // Clocks 40, 50, 70 give 50; 40, 50, 70, 90 give (50 + 70) / 2 = 60. The list must be sorted
      // first.
      table.cells[r][l].medianWinClock = n % 2 ? clocks[n / 2] : (clocks[n / 2 - 1] + clocks[n / 2]) / 2;
    }
  }
  return table;
}

void PrintSummary(std::ostream& out, const WinTable& table) {
  out << "levels won, % of the heroes and seeds that played them ('.' = not played)\n";
  out << std::left << std::setw(16) << "map mode";
  for (int l = 1; l <= kLevels; ++l) out << std::right << std::setw(5) << l;
  out << std::right << std::setw(7) << "all"
      << "\n";
  for (size_t r = 0; r < table.rowNames.size(); ++r) {
    out << std::left << std::setw(16) << table.rowNames[r];
    int players = 0, wins = 0;
    for (const LevelCell& cell : table.cells[r]) {
      players += cell.players;
      wins += cell.wins;
      if (cell.players == 0) {
        out << std::right << std::setw(5) << ".";
      } else {
        out << std::right << std::setw(5) << std::lround(100.0 * cell.wins / cell.players);
      }
    }
    // The last column weighs players, not levels: 1 of 1 on one level and 0 of 3 on another give
    // 25, not 50.
    out << std::right << std::setw(7) << (players ? std::to_string(std::lround(100.0 * wins / players)) : ".")
        << "\n";
  }
}

bool WriteHeatMap(const std::string& path, const WinTable& table) {
  constexpr int kCellW = 56, kCellH = 30, kLabelW = 150, kHeaderH = 58, kScale = 2;
  const int rows = static_cast<int>(table.rowNames.size());
  // Label column, 15 cells and a 12 pixel margin make 150 + 840 + 12 = 1002 pixels; the 40 below
  // the rows hold the colour key.
  Canvas canvas(kLabelW + kLevels * kCellW + 12, kHeaderH + rows * kCellH + 40);
  const std::array<uint8_t, 3> ink{34, 38, 48}, paper{245, 246, 248}, untried{214, 217, 222};
  canvas.Fill(0, 0, canvas.Pixels().width, canvas.Pixels().height, paper);
  canvas.Text(12, 10, "WIN RATE PER LEVEL - MEDIAN WINNING BATTLE CLOCK IN SECONDS", kScale, ink);
  for (int l = 1; l <= kLevels; ++l) {
    std::string number = std::to_string(l);
    int x = kLabelW + (l - 1) * kCellW + (kCellW - Canvas::TextWidth(number, kScale)) / 2;
    canvas.Text(x, kHeaderH - 16, number, kScale, ink);
  }
  for (int r = 0; r < rows; ++r) {
    int y = kHeaderH + r * kCellH;
    canvas.Text(12, y + (kCellH - 10) / 2, table.rowNames[static_cast<size_t>(r)], kScale, ink);
    for (int l = 0; l < kLevels; ++l) {
      const LevelCell& cell = table.cells[static_cast<size_t>(r)][static_cast<size_t>(l)];
      int x = kLabelW + l * kCellW;
      bool played = cell.players > 0;
      // The one pixel inset on each side lets the paper show as grid lines. The played test also
      // keeps the division from a zero count.
      canvas.Fill(x + 1, y + 1, kCellW - 2, kCellH - 2,
                  played ? RateColor(static_cast<double>(cell.wins) / cell.players) : untried);
      // Blank for a level nobody played, a dash for one played without a win, otherwise the median
      // in whole seconds.
      std::string label = !played                   ? ""
                          : cell.medianWinClock < 0 ? "-"
                                                    : std::to_string(std::lround(cell.medianWinClock));
      canvas.Text(x + (kCellW - Canvas::TextWidth(label, kScale)) / 2, y + (kCellH - 10) / 2, label, kScale,
                  ink);
    }
  }
  // The colour key under the table.
  int keyY = kHeaderH + rows * kCellH + 12;
  canvas.Text(12, keyY, "0%", kScale, ink);
  // 21 swatches for the rates 0, 0.05 ... 1 run from x = 48 to 300, and the 100% label starts 8
  // pixels after them.
  for (int i = 0; i <= 20; ++i) canvas.Fill(48 + i * 12, keyY, 12, 10, RateColor(i / 20.0));
  canvas.Text(48 + 21 * 12 + 8, keyY, "100%", kScale, ink);
  return rf::Screenshot::SavePng(canvas.Pixels(), path);
}

}  // namespace app::sim
