/*
 * Reads a hero's presentation from its asset over defaults set beforehand, so a field the asset
 * lacks keeps its default.
 */
#include "game/economy/CharacterUI.h"

#include <algorithm>
#include <cmath>

#include "engine/content/AssetReader.h"

namespace game {
namespace {

// Turns a 0 to 1 value into a byte: 0.5 gives 128, and 1.7 is clamped to 255. The fallback byte is
// scaled the same way and comes back unchanged.
uint8_t Channel(const rf::AssetNode& node, const char* key, uint8_t fallback) {
  float value = node.GetFloat(key, fallback / 255.0f);
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

void ReadColor(const rf::AssetNode& node, rf::Color& color) {
  // An absent colour is accepted silently while one of the wrong type is reported; both keep the
  // default.
  if (!node.Present()) return;
  if (!node.IsObject()) {
    node.ReportInvalid("a colour {\"r\", \"g\", \"b\", \"a\"}");
    return;
  }
  color = {Channel(node, "r", color.r), Channel(node, "g", color.g), Channel(node, "b", color.b),
           Channel(node, "a", color.a)};
}

}  // namespace

CharacterUI CharacterUI::Load(int index) {
  CharacterUI ui;
  ui.Name = "C" + std::to_string(index + 1);
  rf::Asset asset = rf::Asset::Load(Path(index));
  rf::AssetNode root = asset.Root();
  ui.Spr = root.GetString("Spr", ui.Spr);
  ui.SprAvatar = root.GetString("SprAvatar", ui.SprAvatar);
  ui.Name = root.GetString("Name", ui.Name);
  ui.skeletonDataAsset = root.GetString("skeletonDataAsset", ui.skeletonDataAsset);
  ReadColor(root.Child("colorMain"), ui.colorMain);
  ReadColor(root.Child("colorSecond"), ui.colorSecond);
  return ui;
}

}  // namespace game
