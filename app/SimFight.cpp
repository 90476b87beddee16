/*
 * Plays one battle in a child process and turns its trace file into a FightResult. RunFight builds
 * the child's command line from the spec and the options, starts it, blocks until it ends, then
 * hands the trace path to ReadResultFromTrace. The battle's numbers come back through the trace
 * alone; the exit status only adds a failure text. Callers must check both `failure` and `ended`,
 * since a child can exit with 0 and leave no result line.
 */
#include "app/SimFight.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

extern char** environ;

namespace app::sim {
namespace {

// The number after "key": in a flat JSON object written by the battle report.
bool NumberField(const std::string& line, const std::string& key, double& out) {
  // The match is exact text with no space after the colon. For clock the offset is 5 + 3, past two
  // quotes and the colon, so strtod starts at the value. `out` changes only on success, so a
  // missing field keeps the default from FightResult.
  size_t at = line.find("\"" + key + "\":");
  if (at == std::string::npos) return false;
  const char* start = line.c_str() + at + key.size() + 3;
  char* end = nullptr;
  double value = std::strtod(start, &end);
  if (end == start) return false;
  out = value;
  return true;
}

bool TrueField(const std::string& line, const std::string& key) {
  return line.find("\"" + key + "\":true") != std::string::npos;
}

}  // namespace

FightResult ReadResultFromTrace(const std::string& tracePath) {
  FightResult result;
  std::ifstream trace(tracePath);
  if (!trace) {
    result.failure = "no trace " + tracePath;
    return result;
  }
  std::string line, last;
  while (std::getline(trace, line)) {
    if (line.find("\"kind\":\"state\",\"name\":\"result\"") != std::string::npos) last = line;
  }
  // With no result line `failure` stays empty and `ended` false, which tells a battle cut short
  // from a trace that could not be opened.
  if (last.empty()) return result;
  result.ended = true;
  result.win = last.find("\"result\":\"W\"") != std::string::npos;
  double stars = 0;
  NumberField(last, "stars", stars);
  result.stars = static_cast<int>(stars);
  NumberField(last, "clock", result.clock);
  NumberField(last, "hp_left", result.hpLeft);
  result.revived = TrueField(last, "revived");
  NumberField(last, "hazard_damage", result.hazardDamage);
  NumberField(last, "blow_damage", result.blowDamage);
  return result;
}

FightResult RunFight(const std::string& executable, const FightSpec& spec, const SimOptions& options) {
  std::vector<std::string> args{executable,
                                "--headless",
                                "--profile",
                                spec.profilePath,
                                "--scene",
                                "Main",
                                "--level",
                                spec.level.LevelArg(),
                                "--hero",
                                spec.hero,
                                "--seed",
                                std::to_string(spec.seed),
                                "--autoplay",
                                "--ads",
                                options.ads,
                                "--seconds",
                                std::to_string(static_cast<int>(options.fightSeconds)),
                                "--battles",
                                "1",
                                "--trace",
                                spec.tracePath};
  // argv points into the strings of `args`, which must not change or go away before posix_spawn
  // returns. The closing null marks the end of the list.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // The child's console stays quiet: everything it says is in its trace.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  int spawned = posix_spawn(&child, executable.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) {
    FightResult failed;
    failed.failure = "cannot start " + executable;
    return failed;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
  }
  FightResult result = ReadResultFromTrace(spec.tracePath);
  // A failure from reading the trace is set first and kept. A child killed by signal 9 is reported
  // as 128 + 9 = 137; the win and the numbers already read stay in place.
  if (result.failure.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
    result.failure = "the fight process ended with status " +
                     std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  return result;
}

}  // namespace app::sim
