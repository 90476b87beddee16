// JSON through the one reading path: definition assets (parsed, walked, and read by the game's
// record loaders) and the remote settings file.
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/RemoteSettings.h"
#include "fuzz/FuzzSupport.h"
#include "game/battle/Spawner.h"
#include "game/data/GoldGemUpgradeData.h"
#include "game/economy/GoldExp.h"
#include "game/services/QelRemote.h"
#include "game/weapons/WeaponDropData.h"

namespace {

// The path is built once per process and carries the process id, so fuzz processes running side by
// side do not overwrite each other's file.
const std::string& SettingsFile() {
  static const std::string path = (std::filesystem::temp_directory_path() /
                                   ("ragfight-fuzz-remote-" + std::to_string(getpid()) + ".json"))
                                      .string();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  std::string_view text = fuzz::Text(data, size);
  rf::Asset asset = rf::Asset::Parse(text, "Fuzz/Asset.json");
  fuzz::Walk(asset.Root());

  // Every loader gets the same bytes and is a fresh local, so nothing it read stays in it for the
  // next input. Its result is dropped because a refusal is as good an outcome as a success.
  game::Spawner spawner;
  (void)spawner.ReadAssetText(text, "EnemyInMap/map1/Normal/Spawner1.json");
  game::GoldExp goldExp;
  (void)goldExp.ReadAssetText(text, "GoldExp/GoldExp.json");
  game::GoldGemUpgradeData upgrades;
  (void)upgrades.ReadAssetText(text, "UpgradeData/GoldGemUpgradeData.json");
  game::WeaponDrop drops;
  (void)drops.ReadAssetText(text, "WeaponDrop/WeaponDrop.json");

  {
    // The inner block closes the stream before Fetch reads the file; otherwise bytes could still
    // sit in the buffer. Truncating drops the tail of a longer earlier input.
    std::ofstream out(SettingsFile(), std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  // These calls are static, so their state outlives one input and is reset before the new file is
  // set.
  rf::RemoteSettings::Reset();
  rf::RemoteSettings::SetFile(SettingsFile());
  if (rf::RemoteSettings::Fetch()) {
    (void)rf::RemoteSettings::GetBool("ShowZombie", true);
    (void)rf::RemoteSettings::GetInt("TimeResetADS_AD", 120);
    (void)game::QelRemote::GetNumbleOnStringVS(rf::RemoteSettings::GetString("UpdateVersion", "1.0"));
  }
  return 0;
}
