#!/bin/sh
# Checks that every #include in the tree keeps to the floors of the house: a folder sees itself and the floors
# named beside it in the table below, and nothing else. Prints each breach as file:line: rule, and fails if any.
#   tools/floors.sh [TREE]   checks TREE, by default the tree this script is in
set -eu
tree=${1:-$(dirname -- "$0")/..}
cd "$tree"

# Includes point down only. Each game is a floor of its own, so that no game sees another; the kitchen serves them
# all without knowing one. SDL (any <SDL...> header) is for platform/ alone, and for the tools and tests beside the
# app; of the app, only main() sees the platform.
#   floor or file   what it sees besides itself
floors='
stage           -
sound           stage
module          sound stage
book            module sound stage
shell           book module sound stage
shell/main.cpp  book module sound stage platform
kitchen         module sound stage
games/*         kitchen module sound stage
platform        stage SDL
tools           shell book kitchen module sound stage platform SDL
tests           tools shell book kitchen module sound stage platform SDL
'

find . \( -path ./build -o -path ./.git \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' |
  LC_ALL=C sort | xargs awk -v floors="$floors" '
    # The floor a path stands on: its top folder, or games/<Game> for a game.
    function floor(path, parts) {
      split(path, parts, "/")
      return parts[1] == "games" ? "games/" parts[2] : parts[1]
    }
    # The row of the table that judges a file: its own, else its floor'\''s, else the one for every game.
    function row(file, here) {
      if (file in sees) return file
      if (here in sees) return here
      return here ~ /^games\// ? "games/*" : ""
    }
    BEGIN {
      rows = split(floors, lines, "\n")
      for (i = 1; i <= rows; i++) {
        n = split(lines[i], words, " ")
        if (n == 0) continue
        sees[words[1]] = ""
        for (j = 2; j <= n; j++) {
          if (words[j] == "-") continue
          allowed[words[1], words[j]] = 1
          sees[words[1]] = sees[words[1]] " " words[j] (words[j] == "SDL" ? "" : "/")
        }
      }
    }
    FNR == 1 {
      here = floor(FILENAME)
      judge = row(FILENAME, here)
      if (judge == "") { printf "%s:1: %s/ is no floor of the house; give it a row in tools/floors.sh\n", FILENAME, here; failed = 1 }
    }
    judge != "" && /^[ \t]*#[ \t]*include[ \t]*["<]/ {
      target = $0
      sub(/^[ \t]*#[ \t]*include[ \t]*/, "", target)
      if (target ~ /^</) {
        # Of the headers outside the tree, only SDL has a floor.
        if (target !~ /^<SDL/) next
        there = "SDL"
        what = "SDL"
      } else {
        sub(/^"/, "", target)
        sub(/".*/, "", target)
        there = floor(target)
        what = target
        if (index(target, "/") == 0 || !(there in sees || there ~ /^games\//)) {
          printf "%s:%d: \"%s\" is not written from the top of the tree\n", FILENAME, FNR, target
          failed = 1
          next
        }
      }
      if (there == here || ((judge, there) in allowed)) next
      printf "%s:%d: %s/ sees only %s/%s, not %s\n", FILENAME, FNR, here, here, sees[judge], what
      failed = 1
    }
    END { exit failed }
  '
