#!/usr/bin/env bash
# Checks the include graph between the game's folders. The folders stand in one order, lowest
# first; a file may include its own folder, engine/ and folders below its own, never above. So
# the graph has no cycle, data/ includes no other game folder, shell/ only data/, fighter/ only
# data/ and shell/, nothing includes boot/ (the composition root) but app/, tests and
# benchmarks, and engine/ never includes game/.
#
# Includes that still go upward are listed in scripts/include_exceptions.txt ("file folder" per
# line); each is known work to undo. A listed include that is gone must leave the list too, so
# the list only shrinks.
#   scripts/check_includes.sh          check; one line per fault, exit status 1 on any
#   scripts/check_includes.sh --draw   also print the folder graph: "from -> to (includes)"
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
draw=0
[ "${1:-}" = "--draw" ] && draw=1
order="data shell fighter weapons ai skills services tutorials economy offers battle menus survival boot"
exceptions="$root/scripts/include_exceptions.txt"

# One line per include between two different top folders: "from to file".
edges="$(
  grep -rHo --include='*.h' --include='*.cpp' '^#include "game/[a-z_]*/' game engine |
    awk -F'[/:"]' '{ from = ($1 == "engine") ? "engine" : $2; to = $(NF - 1); file = $0
                    sub(/:.*/, "", file); if (from != to) print from, to, file }' || true
)"
known="$(grep -v '^\s*\(#\|$\)' "$exceptions" 2>/dev/null || true)"

awk -v draw="$draw" -v order="$order" '
  BEGIN {
    n = split(order, names, " ")
    for (i = 1; i <= n; i++) rank[names[i]] = i
    rank["engine"] = 0
  }
  FNR == 1 { part++ }
  part == 1 && NF == 2 { listed[$1 " " $2] = 1; next }
  part == 2 && NF == 3 {
    from = $1; to = $2; file = $3
    key = from " " to
    if (!(key in count)) { pairs[++m] = key }
    count[key]++
    if (!(from in rank)) { print "folder " from "/ has no place in the order (scripts/check_includes.sh)"; faults++; rank[from] = 0 }
    if (!(to in rank)) { print "folder " to "/ has no place in the order (scripts/check_includes.sh)"; faults++; rank[to] = 0 }
    upward = (from == "engine") || (rank[to] > rank[from])
    if (upward) {
      if ((file " " to) in listed) { seen[file " " to] = 1; knownCount++ }
      else { print "upward include: " file " includes " to "/ (" from "/ stands below " to "/)"; faults++ }
    }
  }
  END {
    if (draw) for (i = 1; i <= m; i++) { split(pairs[i], p, " "); printf "%s -> %s (%d)\n", p[1], p[2], count[pairs[i]] }
    for (k in listed) if (!(k in seen)) { print "listed but gone (remove it from scripts/include_exceptions.txt): " k; faults++ }
    if (draw) print knownCount + 0 " listed upward includes still to undo"
    exit faults ? 1 : 0
  }
' <(printf '%s\n' "$known") <(printf '%s\n' "$edges")
