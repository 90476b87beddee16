// ragfight: play in a window, run headless, or look into a profile (`ragfight prefs ...`).
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/PrefsTool.h"
#include "app/Runner.h"
#include "app/SimTool.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseCommandLine(args, error);
  if (!options) {
    std::cerr << "ragfight: " << error << "\n";
    return 2;
  }
  if (options->simArgs) return app::sim::RunSimTool(*options->simArgs, argv[0], std::cout, std::cerr);
  if (options->prefsArgs) return app::RunPrefsTool(*options->prefsArgs, std::cout, std::cerr);
  return app::RunGame(*options);
}
