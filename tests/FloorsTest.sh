#!/bin/sh
# tools/floors.sh passes a small tree that keeps to the floors, and names each breach in one that does not.
set -eu
check=$(CDPATH='' cd -- "$(dirname -- "$0")/../tools" && pwd)/floors.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() { # put FILE LINE...: writes a source file of these lines
  mkdir -p "$tree/$(dirname -- "$1")"
  file=$1
  shift
  printf '%s\n' "$@" >"$tree/$file"
}

put stage/Clip.h '#pragma once' '#include <vector>'
put sound/Tune.h '#include "stage/Clip.h"'
put book/Page.cpp '#include "book/Page.h"' '#include "sound/Tune.h"' '#include <pugixml.hpp>'
put shell/main.cpp '#include "platform/Window.h"' '#include "book/Page.h"'
put kitchen/Level.h '  #  include "stage/Clip.h"'
put games/Pie/Step1.cpp '#include "games/Pie/Step1.h"' '#include "kitchen/Level.h"'
put platform/Window.cpp '#include <SDL.h>' '#include "stage/Clip.h"'
put tests/LevelTest.cpp '#include "tools/harness/App.h"' '#include "kitchen/Level.h"' '#include <SDL_image.h>'
"$check" "$tree" >"$tree/out" || { cat "$tree/out" && echo "FAIL: a tree that keeps to the floors did not pass" && exit 1; }

put stage/Timer.h '#include "sound/Tune.h"'
put book/Leaf.cpp '// #include "kitchen/Level.h" in a comment is no include' '#include "kitchen/Level.h"'
put shell/Title.cpp '#include "platform/Window.h"' '#include "games/Pie/Step1.h"'
put kitchen/Cook.cpp '#include "games/Pie/Step1.h"' '#include "shell/Title.h"'
put games/Tart/Step1.cpp '#include "games/Tart/Step1.h"' '#include "games/Pie/Rules.h"' '#include "book/Page.h"'
put sound/Speaker.cpp '#include <SDL_mixer.h>'
put tools/Run.cpp '#include "Local.h"'
put misc/Loose.cpp '#include "stage/Clip.h"'
if "$check" "$tree" >"$tree/out"; then
  echo "FAIL: breaches passed"
  exit 1
fi
cat >"$tree/expected" <<'EOF'
book/Leaf.cpp:2: book/ sees only book/ module/ sound/ stage/, not kitchen/Level.h
games/Tart/Step1.cpp:2: games/Tart/ sees only games/Tart/ kitchen/ module/ sound/ stage/, not games/Pie/Rules.h
games/Tart/Step1.cpp:3: games/Tart/ sees only games/Tart/ kitchen/ module/ sound/ stage/, not book/Page.h
kitchen/Cook.cpp:1: kitchen/ sees only kitchen/ module/ sound/ stage/, not games/Pie/Step1.h
kitchen/Cook.cpp:2: kitchen/ sees only kitchen/ module/ sound/ stage/, not shell/Title.h
misc/Loose.cpp:1: misc/ is no floor of the house; give it a row in tools/floors.sh
shell/Title.cpp:1: shell/ sees only shell/ book/ module/ sound/ stage/, not platform/Window.h
shell/Title.cpp:2: shell/ sees only shell/ book/ module/ sound/ stage/, not games/Pie/Step1.h
sound/Speaker.cpp:1: sound/ sees only sound/ stage/, not SDL
stage/Timer.h:1: stage/ sees only stage/, not sound/Tune.h
tools/Run.cpp:1: "Local.h" is not written from the top of the tree
EOF
diff "$tree/expected" "$tree/out" || { echo "FAIL: the breaches above were named wrongly" && exit 1; }
