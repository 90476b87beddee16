#pragma once
// `ragfight prefs dump|get KEY|set KEY int|float|string VALUE [--profile PATH]`: look into and
// edit a profile from the command line.
#include <ostream>
#include <string>
#include <vector>

namespace app {

// `args` are the words after "prefs" (a leading "prefs" is skipped too). Without --profile the
// default profile is used. dump: one line per stored key, sorted, "KEY<TAB>type<TAB>VALUE".
// get: the stored value and status 0, or nothing and status 1 when the key is absent. set:
// stores the value, status 0. Bad usage or input: one line on `err`, status 2.
int RunPrefsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
