#pragma once
// The remote switches of the game: the zombie look of enemies, whether the rating prompt may be
// offered, the pause between interstitials, and a newer version with its announcement. Filled
// with local defaults once per process and replaced when remote values arrive.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/ProcessReset.h"

namespace game {

class QelRemote : public rf::Component {
 public:
  bool DefaultShowZombie = true;
  bool DefaultShowRate = true;
  int defaultVersion = 0;
  int defaultTimeResetADS = 120;

  static inline bool ShowZombie = true;
  static inline bool ShowRate = true;
  static inline int TimeResetADS = 120;
  static inline bool UpdateVersion = false;
  static inline std::string InfoUpdate;

  // The process's switches, read the same way whatever scene the run starts in: a persistent
  // object carries the component (a later one, such as the loading scene's, changes nothing).
  static void StartForProcess();
  // The handler for arrived remote values.
  static void Complete();
  // "1.2.3" -> 123: the text without its dots, as a whole number (0 and a log line when it is
  // not one).
  static int GetNumbleOnStringVS(std::string_view nameVs);

  // A new process's values (tests).
  static void ResetStatics();

 protected:
  void Awake() override;

 private:
  static inline int runningVersion = 0;
  static inline int defaultTimeReset = 120;
  static inline rf::Connection remote;
};

inline const rf::ProcessReset resetQelRemote{&QelRemote::ResetStatics};

}  // namespace game
