// Plays one game of the real app with no window, from the splash to the final screen and back to the book.

#include <charconv>
#include <iostream>

#include "tools/player/Player.h"

namespace {

constexpr const char* usage =
    "usage: autoplay GAME [--touch] [--sloppy SEED] [--shots DIR]\n"
    "Plays a game with no window, checks its stops and prints its results.\n\n"
    "  --touch        send no moves while the button is up, like a finger\n"
    "  --sloppy SEED  also miss, double-tap, press during animations and drag off the view\n"
    "  --shots DIR    write a picture of every screen, stop and motion\n";

struct Request {
  std::string game;
  bool touch = false;
  player::Manner manner;
};

// Takes a word only if the whole of it is a number that fits: 12x, -1, an empty word and one too
// large for unsigned all give nothing.
std::optional<unsigned> seedIn(const std::string& word) {
  unsigned seed = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seed);
  // The string's data ends in a null, so end points at one only when every character was used.
  return error == std::errc() && *end == '\0' ? std::optional(seed) : std::nullopt;
}

// Gives nothing unless a game is named; switches may stand before or after it.
std::optional<Request> parse(const std::vector<std::string>& words) {
  Request request;
  for (size_t i = 0; i < words.size(); ++i) {
    const bool hasValue = i + 1 < words.size();
    if (words[i] == "--touch") {
      request.touch = true;
    } else if (words[i] == "--sloppy" && hasValue && seedIn(words[i + 1])) {
      // Steps on to the value, so that the loop does not take it for the game's name.
      request.manner.sloppy = seedIn(words[++i]);
    } else if (words[i] == "--shots" && hasValue) {
      request.manner.shots = words[++i];
    } else if (request.game.empty() && !words[i].starts_with('-')) {
      request.game = words[i];
    } else {
      // Reached by an unknown switch, one without its value, a seed that is no number, or a second
      // game.
      return {};
    }
  }
  return request.game.empty() ? std::nullopt : std::optional(request);
}

void printLevels(const player::Outcome& outcome) {
  for (const player::LevelOutcome& level : outcome.levels) {
    std::cout << "level=" << level.level << " seconds=" << level.seconds << " ticks=" << level.ticks
              << " left=" << level.left << " points=" << level.points << " bonus=" << level.bonus << std::endl;
  }
}

// When the game fails, still prints the levels in the player's outcome, then the device's
// warnings, and passes the exception on to main for the exit code.
void play(const Request& request) {
  harness::App app;
  app.touch = request.touch;
  player::Player player(app, request.game, request.manner);
  try {
    player.playThrough();
  } catch (const std::exception&) {
    printLevels(player.outcome());
    for (const std::string& warning : app.device.warnings) std::cerr << "autoplay: " << warning << '\n';
    throw;
  }
  printLevels(player.outcome());
  std::cout << "total=" << player.outcome().total << " rating=" << player.outcome().rating << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  const bool help = words == std::vector<std::string>{"--help"};
  const auto request = parse(words);
  // Since parse refuses --help like an unknown switch, help shares this branch: its text goes to
  // standard output with code 0, and a mistake's to the error stream with 2. A game that fails
  // gives 1.
  if (!request) {
    (help ? std::cout : std::cerr) << usage;
    return help ? 0 : 2;
  }
  try {
    play(*request);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "autoplay: " << request->game << ": " << error.what() << '\n';
    return 1;
  }
}
