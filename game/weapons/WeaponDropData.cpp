/*
 * Keeps a mode-by-map table of three thresholds and moves it between two text forms. In the game,
 * Load fills it from the JSON asset and GetRatio answers from it. In the build step, LoadData
 * fills it from tab-separated lines and ToAssetText writes the JSON that ReadAssetText takes back.
 * Both readers carry on past a bad entry and report it through their result.
 */
#include "game/weapons/WeaponDropData.h"

#include "engine/content/AssetReader.h"
#include "engine/content/Resources.h"
#include "engine/content/TextTable.h"
#include "engine/core/Log.h"

namespace game {

// The result of ReadAssetText is not needed here: after a failed read the list is empty or
// partial, and GetRatio answers with its fallback for a mode that is not there.
WeaponDrop WeaponDrop::Load() {
  WeaponDrop table;
  if (std::optional<std::string> text = rf::Resources::LoadAssetText(kAssetPath)) {
    table.ReadAssetText(*text, std::string(kAssetPath) + ".json");
  }
  return table;
}

bool WeaponDrop::ReadAssetText(std::string_view text, std::string_view fileName) {
  rf::Asset asset = rf::Asset::Parse(text, fileName);
  // Text that does not parse leaves before the clear below, so the table keeps its former
  // contents.
  if (!asset.Ok()) return false;
  rf::AssetNode root = asset.Root();
  path = root.GetString("path", path);
  listRatioDrop.clear();
  rf::AssetNode modes = root.Child("listRatioDrop");
  bool ok = modes.IsArray() && modes.Size() == kModes;
  if (!ok) modes.ReportInvalid("an array of " + std::to_string(kModes) + " modes");
  for (size_t m = 0; m < modes.Size(); ++m) {
    ModeWeaponDrop mode;
    rf::AssetNode maps = modes.At(m).Child("mapWeaponDrop");
    if (!maps.IsArray() || maps.Size() != kMaps) {
      maps.ReportInvalid("an array of " + std::to_string(kMaps) + " maps");
      ok = false;
    }
    // Bounded by both sizes: surplus maps are dropped, and missing ones keep the values of a fresh
    // ModeWeaponDrop.
    for (size_t i = 0; i < maps.Size() && i < mode.mapWeaponDrop.size(); ++i) {
      rf::AssetNode ratio = maps.At(i).Child("ratioDrop");
      if (!ratio.IsArray() || ratio.Size() != 3) {
        ratio.ReportInvalid("an array of 3 whole numbers");
        ok = false;
      }
      for (size_t k = 0; k < 3 && k < ratio.Size(); ++k) {
        mode.mapWeaponDrop[i].ratioDrop[k] = ratio.At(k).AsInt(0);
      }
    }
    listRatioDrop.push_back(mode);
  }
  return ok;
}

std::array<int, 3> WeaponDrop::GetRatio(MODE mode, int iIdMap) const {
  // Modes and maps count from 1, the arrays from 0: mode 2, map 3 reads
  // listRatioDrop[1].mapWeaponDrop[2].
  int m = static_cast<int>(mode) - 1;
  if (m < 0 || m >= static_cast<int>(listRatioDrop.size()) || iIdMap < 1 || iIdMap > kMaps) {
    rf::Log::Error("weapon drop table has no entry for mode " + std::to_string(static_cast<int>(mode)) +
                   ", map " + std::to_string(iIdMap) + "; using 1, 1, 1");
    return {1, 1, 1};
  }
  return listRatioDrop[static_cast<size_t>(m)].mapWeaponDrop[static_cast<size_t>(iIdMap - 1)].ratioDrop;
}

std::optional<MapWeaponDrop> WeaponDrop::mapWeaponDrop(std::string_view text) {
  std::vector<std::string_view> fields = rf::TextTable::SplitFields(text);
  if (fields.size() < 4) return std::nullopt;
  MapWeaponDrop entry;
  // Field 0 is the label and is skipped, so fields 1 to 3 fill slots 0 to 2; further fields are
  // ignored.
  for (size_t k = 0; k < 3; ++k) {
    std::optional<int> value = rf::TextTable::ParseInt(fields[k + 1]);
    if (!value) return std::nullopt;
    entry.ratioDrop[k] = *value;
  }
  return entry;
}

bool WeaponDrop::LoadData(std::string_view s) {
  path = std::string(s);
  // Sized before the read, so the indexed writes below always have a slot and no old value
  // survives a failed load.
  listRatioDrop.assign(kModes, ModeWeaponDrop{});
  std::string fileName = path + ".txt";
  std::optional<std::string> text = rf::Resources::LoadText(s);
  if (!text) return false;  // logged by Resources
  std::vector<std::string_view> lines = rf::TextTable::SplitLines(*text);
  bool ok = true;
  for (size_t i = 0; i < static_cast<size_t>(kModes * kMaps); ++i) {
    std::optional<MapWeaponDrop> entry = i < lines.size() ? mapWeaponDrop(lines[i]) : std::nullopt;
    if (!entry) {
      rf::Log::Error("weapon drop text \"" + fileName + "\" line " + std::to_string(i + 1) +
                     (i < lines.size() ? ": expected a label and three whole numbers separated by tabs"
                                       : ": missing (the table needs 20 lines)"));
      ok = false;
      continue;
    }
    // Five lines per mode: i = 7, the eighth line, goes to mode index 1 and map index 2.
    listRatioDrop[i / kMaps].mapWeaponDrop[i % kMaps] = *entry;
  }
  return ok;
}

// The key names must stay the ones ReadAssetText looks up.
std::string WeaponDrop::ToAssetText() const {
  std::string text = "{\n  \"path\": \"" + path + "\",\n  \"listRatioDrop\": [";
  for (size_t m = 0; m < listRatioDrop.size(); ++m) {
    text += m > 0 ? ",\n" : "\n";
    text += "    {\"mapWeaponDrop\": [";
    const auto& maps = listRatioDrop[m].mapWeaponDrop;
    for (size_t i = 0; i < maps.size(); ++i) {
      const auto& r = maps[i].ratioDrop;
      if (i > 0) text += ", ";
      text += "{\"ratioDrop\": [" + std::to_string(r[0]) + ", " + std::to_string(r[1]) + ", " +
              std::to_string(r[2]) + "]}";
    }
    text += "]}";
  }
  text += listRatioDrop.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return text;
}

}  // namespace game
