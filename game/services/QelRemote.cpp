/*
 * Fills the static switches in two steps: Awake sets local defaults and asks for remote values,
 * and Complete overwrites the switches when these arrive. Versions are compared as whole numbers
 * made from their dotted text. While BadLogic::GameStared is set, a further Awake leaves
 * everything as it is.
 */
#include "game/services/QelRemote.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/RemoteSettings.h"
#include "game/fighter/BadLogic.h"

namespace game {

int QelRemote::GetNumbleOnStringVS(std::string_view nameVs) {
  std::string digits;
  for (char c : nameVs) {
    if (c != '.') digits += c;
  }
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The number must use up the whole text: "1.2b" becomes "12b", parsing stops at the b, and the
  // result is 0, as it is on overflow.
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
    rf::Log::Warning("version text \"" + std::string(nameVs) + "\" is not a number; reading it as 0");
    return 0;
  }
  return value;
}

void QelRemote::StartForProcess() {
  if (BadLogic::GameStared) return;
  rf::Object* object = rf::SceneManager::Persistent().CreateObject("QelRemote");
  object->AddComponent<QelRemote>();
}

void QelRemote::Awake() {
  if (BadLogic::GameStared) return;  // once per process
  BadLogic::GameStared = true;
  defaultVersion = GetNumbleOnStringVS(rf::AppInfo::Version());
  runningVersion = defaultVersion;
  defaultTimeReset = defaultTimeResetADS;
  TimeResetADS = defaultTimeResetADS;
  ShowRate = DefaultShowRate;
  UpdateVersion = false;
  ShowZombie = DefaultShowZombie;
  // Listening starts before the fetch, so even an immediate answer reaches Complete.
  remote = rf::RemoteSettings::AddListener([] { Complete(); });
  rf::RemoteSettings::Fetch();
}

void QelRemote::Complete() {
  ShowZombie = rf::RemoteSettings::GetBool("ShowZombie", true);
  int showRate = rf::RemoteSettings::GetInt("ShowRate", 99);
  // 99, also the fallback for a missing value, turns this off; other numbers, 0 included, turn it
  // on.
  ShowRate = showRate != 99;
  rf::Log::Info("Show Rate" + std::to_string(showRate));
  TimeResetADS = rf::RemoteSettings::GetInt("TimeResetADS_AD", defaultTimeReset);
  // Without a remote version the app's own is compared with itself, so no update is announced.
  int remote = GetNumbleOnStringVS(rf::RemoteSettings::GetString("UpdateVersion", rf::AppInfo::Version()));
  if (remote > runningVersion) {
    UpdateVersion = true;
    InfoUpdate = rf::RemoteSettings::GetString("UpdateInfo", "New");
  } else {
    UpdateVersion = false;
  }
}

void QelRemote::ResetStatics() {
  ShowZombie = true;
  ShowRate = true;
  TimeResetADS = 120;
  UpdateVersion = false;
  InfoUpdate.clear();
  runningVersion = 0;
  defaultTimeReset = 120;
  remote.Disconnect();
}

}  // namespace game
