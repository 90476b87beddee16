#!/usr/bin/env bash
# Checks the include graph between the game's folders: no cycle, and the low folders include
# nothing above them (data/ includes no other game folder, shell/ only data/, fighter/ only
# data/ and shell/); nothing includes boot/ (the composition root) but app/, tests and
# benchmarks; engine/ never includes game/.
#   scripts/check_includes.sh          check; one line per fault, exit status 1 on any
#   scripts/check_includes.sh --draw   also print the graph: "from -> to (includes)"
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
draw=0
[ "${1:-}" = "--draw" ] && draw=1

# One line per include between two different top folders: "from to file".
edges="$(
  grep -rHo --include='*.h' --include='*.cpp' '^#include "game/[a-z_]*/' game engine |
    awk -F'[/:"]' '{ from = ($1 == "engine") ? "engine" : $2; to = $(NF - 1); file = $0
                    sub(/:.*/, "", file); if (from != to) print from, to, file }' || true
)"
awk -v draw="$draw" '
  # Folders that may be included from each low folder; "*" = no rule beyond "no cycle".
  BEGIN {
    allowed["data"] = ""
    allowed["shell"] = " data "
    allowed["fighter"] = " data shell "
    allowed["engine"] = ""
  }
  NF == 3 {
    key = $1 " " $2
    if (!(key in count)) { order[++n] = key; files[key] = $3; adj[$1] = adj[$1] " " $2 }
    count[key]++
    nodes[$1] = 1; nodes[$2] = 1
  }
  function visit(v,   list, i, k, w) {
    state[v] = 1; stack[++depth] = v
    k = split(adj[v], list, " ")
    for (i = 1; i <= k; i++) {
      w = list[i]
      if (state[w] == 1) {
        path = w
        for (j = depth; j >= 1 && stack[j] != w; j--) path = stack[j] " -> " path
        if (!(path in reported)) print "include cycle: " w " -> " path
        reported[path] = 1
        faults++
      } else if (state[w] == 0) {
        visit(w)
      }
    }
    depth--; state[v] = 2
  }
  END {
    for (i = 1; i <= n; i++) {
      split(order[i], pair, " ")
      if (draw) printf "%s -> %s (%d)\n", pair[1], pair[2], count[order[i]]
      if ((pair[1] in allowed) && index(allowed[pair[1]], " " pair[2] " ") == 0) {
        print "upward include: " pair[1] "/ includes " pair[2] "/ (" files[order[i]] ")"
        faults++
      }
      if (pair[2] == "boot") {
        print "include of the composition root: " files[order[i]] " includes boot/"
        faults++
      }
    }
    for (v in nodes) state[v] = 0
    for (v in nodes) if (state[v] == 0) visit(v)
    if (faults) exit 1
    if (draw) print "no cycle, no upward include"
  }
' <<<"$edges"
