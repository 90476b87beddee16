/*
 * Runs the game through a shell and reads its output to the end before waiting for the exit
 * status, so a full pipe cannot block it.
 */
#include "tests/support/RunGame.h"

#include <sys/wait.h>
#include <cstdio>

namespace testsupport {

GameRun RunGame(const std::string& arguments, const std::string& environment) {
  std::string command = environment + " " RAGFIGHT_BINARY " " + arguments + " 2>&1";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  int status = pclose(pipe);
  // -1 means no normal exit.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace testsupport
