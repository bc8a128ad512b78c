// Lets a child loose on the real app with no window: seeded random input mixed with good play, checked as it goes.

#include <unistd.h>
#include <csignal>
#include <cstring>
#include <iostream>
#include <thread>

#include "tools/monkey/Monkey.h"

namespace {

constexpr const char* usage =
    "usage: monkey SEED EVENTS\n"
    "Sends EVENTS random presses, drags, releases, keys, Back, activations and advert outcomes into the app, with\n"
    "stretches of good play between them. It checks after each burst that the game can still be finished or left,\n"
    "and after each return to the book that nothing of the game is left. A failure prints its seed and exits 1.\n";

std::optional<long> numberIn(const std::string& word) {
  try {
    size_t end = 0;
    const long number = std::stol(word, &end);
    return end == word.size() && number >= 0 ? std::optional(number) : std::nullopt;
  } catch (const std::logic_error&) {
    return {};
  }
}

/// What a crash prints before the usual report, so that it can be run again.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): a signal handler reaches only globals
char crashLine[64];
struct sigaction previous[32];
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void onCrash(int signal) {
  [[maybe_unused]] const auto written = write(STDERR_FILENO, crashLine, std::strlen(crashLine));
  // The earlier handler, the sanitizers' among them, reports it as before.
  sigaction(signal, &previous[signal], nullptr);
}

void reportCrashes(unsigned seed) {
  std::snprintf(crashLine, sizeof crashLine, "monkey: seed %u: crashed\n", seed);
  struct sigaction action {};
  action.sa_handler = onCrash;
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(signal, &action, &previous[signal]);
}

/// An app that stops answering hangs the monkey with it; this says so, and ends it.
void watchForHangs(const monkey::Monkey& monkey, unsigned seed) {
  std::thread([&monkey, seed] {
    constexpr auto patience = std::chrono::seconds(120);
    for (long last = -1; monkey.beats() != last;) {
      last = monkey.beats();
      std::this_thread::sleep_for(patience);
    }
    std::cerr << "monkey: seed " << seed << ": the app hangs" << std::endl;
    std::_Exit(1);
  }).detach();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words == std::vector<std::string>{"--help"}) {
    std::cout << usage;
    return 0;
  }
  const auto seed = words.size() == 2 ? numberIn(words[0]) : std::nullopt;
  const auto events = words.size() == 2 ? numberIn(words[1]) : std::nullopt;
  if (!seed || !events || *seed > UINT32_MAX) {
    std::cerr << usage;
    return 2;
  }
  reportCrashes(static_cast<unsigned>(*seed));
  monkey::Monkey monkey(static_cast<unsigned>(*seed), *events);
  watchForHangs(monkey, static_cast<unsigned>(*seed));
  try {
    monkey.run();
  } catch (const std::exception& error) {
    std::cerr << "monkey: seed " << *seed << ": " << error.what() << '\n';
    return 1;
  }
  const monkey::Tally& tally = monkey.tally();
  std::cout << "seed=" << *seed << " events=" << tally.events << " goodSteps=" << tally.goodSteps
            << " visits=" << tally.visits << " returns=" << tally.returns << " runs=" << tally.runs << '\n';
  // How deep the noise came: at how many of the frames that good play passed, and the last of them.
  for (const auto& [name, level] : tally.levels) {
    std::cout << "  " << name << ": " << level.events << " events at " << level.noised.size() << " of "
              << level.played.size() << " frames, the last at " << (level.noised.empty() ? 0 : *level.noised.rbegin())
              << " of " << (level.played.empty() ? 0 : *level.played.rbegin()) << '\n';
  }
  return 0;
}
