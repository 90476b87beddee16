// Small values from outside: the command line (split at NUL bytes), --now and other date-times,
// --level texts, version texts, times of day and the date-time service's answer.
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/DeviceClock.h"
#include "fuzz/FuzzSupport.h"
#include "game/battle/MainBattle.h"
#include "game/economy/StaminaManager.h"
#include "game/economy/TimeManager.h"
#include "game/services/QelRemote.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  std::string_view text = fuzz::Text(data, size);
  if (auto date = rf::DateTime::ParseIso(text)) (void)date->ToIso();
  (void)game::MainBattle::ParseLevel(text);
  (void)game::QelRemote::GetNumbleOnStringVS(text);
  (void)game::StaminaManager::ParseTimeOfDay(text);
  (void)game::TimeManager::TextToDateTime(text);

  std::vector<std::string> args;
  std::string word;
  for (char c : text) {
    if (c == '\0') {
      args.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  args.push_back(word);
  std::string error;
  (void)app::ParseCommandLine(args, error);
  return 0;
}
