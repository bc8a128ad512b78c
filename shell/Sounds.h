/*
 * Numbers the shell's musics and sound effects and builds the table that ties each number to its
 * file.
 */
#pragma once

#include "sound/SoundController.h"

namespace shell {

constexpr int MUSIC_BG = 0;
constexpr int MUSIC_BOOK = 1;

// Effects are numbered apart from musics, so both start at 0.
constexpr int SOUND_CLICK111 = 0;
constexpr int SOUND_PAGE = 1;
constexpr int SOUND_POPUP = 2;

inline sound::Table soundTable() {
  return {.musics = {{.index = MUSIC_BG, .file = "title", .loops = true},
                     {.index = MUSIC_BOOK, .file = "book", .loops = true}},
          .sounds = {{SOUND_CLICK111, "click"}, {SOUND_PAGE, "page"}, {SOUND_POPUP, "popup"}}};
}

}  // namespace shell
