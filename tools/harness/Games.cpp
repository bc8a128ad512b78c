/*
 * Finds the game modules in the app's folder by file name, `abc.so` giving `abc`, and sorts them
 * because a directory lists its entries in no fixed order.
 */
#include "tools/harness/Games.h"

#include <algorithm>
#include <filesystem>

namespace harness {

std::vector<std::string> builtGames() {
  std::vector<std::string> games;
  for (const auto& entry : std::filesystem::directory_iterator(QUILLORA_APP_DIR)) {
    const std::string name = entry.path().stem();
    // The app's own libraries are there too.
    if (entry.path().extension() == ".so" && !name.starts_with("lib")) games.push_back(name);
  }
  std::ranges::sort(games);
  return games;
}

}  // namespace harness
