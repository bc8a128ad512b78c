// Measures the app against SDL alone, offscreen at full HD, and prints one `name value` row for each figure.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "tools/bench/BareLoop.h"
#include "tools/bench/Memory.h"
#include "tools/bench/Rest.h"
#include "tools/bench/Runs.h"
#include "tools/harness/Games.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* usage =
    "usage: bench [--rest]\n"
    "Plays every built game and turns pages, offscreen at 1920x1080, measures a bare SDL loop beside it, and prints\n"
    "frame_ratio, stall_ms, idle_frames, title_rest_percent, level_rest_percent, first_frame_ratio, memory_over_mb,\n"
    "growth_mb and autoplay_seconds.\n"
    "\n"
    "  --rest  measure only title_rest_percent and level_rest_percent, in a few seconds\n"
    "\n"
    "Both are read in a window of 1280x768, in a process of their own.\n";

constexpr int second = stage::ticksPerSecond;
/// The bare loop runs in stretches, one before each game, one before the page curl and one at the end.
constexpr int bareFramesAStretch = 100;
constexpr int pagesCurled = 6;
constexpr int visits = 50;
constexpr int starts = 5;
/// How long the app lies still while its share of a core is read.
constexpr std::chrono::seconds lyingStill{5};
/// The splash and the title's entrance, after which only its buttons pulse.
constexpr int titleEntrance = 8 * second;
/// At rest the app is measured in a window of the size that a player's would have, on a laptop, since a frame's cost
/// at rest is mostly its pixels.
constexpr SDL_Point restWindow{1280, 768};

/// What a fresh process of this program tells of its own start: milliseconds to its first frame, and its peak memory.
struct Start {
  double milliseconds = 0;
  double peakMb = 0;
};

/// The two numbers that this program prints when run in a fresh process with these arguments.
std::pair<double, double> twoNumbersFrom(const std::string& arguments) {
  const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + ' ' + arguments;
  std::FILE* child = popen(command.c_str(), "r");
  if (!child) throw std::runtime_error("Cannot run " + command);
  std::pair<double, double> numbers;
  const int read = std::fscanf(child, "%lf %lf", &numbers.first, &numbers.second);
  if (pclose(child) != 0 || read != 2) throw std::runtime_error(command + " fails");
  return numbers;
}

/// In a process of its own, so that nothing is loaded or cached yet.
Start startInAProcess(const std::string& what) {
  const auto [milliseconds, peakMb] = twoNumbersFrom("--start " + what);
  return {milliseconds, peakMb};
}

/// Runs the bare loop in a process of its own, so that the app's memory does not count it, and its window is gone again
/// before the app draws. The machine's speed wanders over a run, so the bare loop is timed in stretches between the
/// app's parts, at the speeds that they ran at.
class BareLoop {
 public:
  void runAStretch() {
    const auto [meanFrame, frames] = twoNumbersFrom("--picture-frames " + std::to_string(bareFramesAStretch));
    milliseconds_ += meanFrame * frames;
    frames_ += frames;
  }
  double meanFrame() const { return frames_ == 0 ? 0 : milliseconds_ / frames_; }

 private:
  double milliseconds_ = 0;
  double frames_ = 0;
};

/// The median of a few starts, which are noisy.
Start typicalStart(const std::string& what) {
  std::vector<Start> runs;
  runs.reserve(starts);
  for (int run = 0; run < starts; ++run) runs.push_back(startInAProcess(what));
  std::ranges::sort(runs, {}, &Start::milliseconds);
  return runs[runs.size() / 2];
}

int start(const std::string& what, Clock::time_point began) {
  if (what == "app") {
    harness::App app;
    bench::Screen screen(app);
    screen.frame([] {});
  } else {
    bench::showEmptyWindow();
  }
  const std::chrono::duration<double, std::milli> spent = Clock::now() - began;
  std::cout << spent.count() << ' ' << bench::megabytes("VmHWM") << '\n';
  return 0;
}

/// How long each part of the run takes, on standard error, for whoever waits for it.
void progress(const std::string& what, Clock::time_point& since) {
  const std::chrono::duration<double> spent = Clock::now() - since;
  std::cerr << "bench: " << what << " in " << std::fixed << std::setprecision(1) << spent.count() << " s\n";
  since = Clock::now();
}

void row(const std::string& name, double value) {
  std::cout << name << ' ' << std::fixed << std::setprecision(value == std::floor(value) ? 0 : 2) << value << std::endl;
}

/// The title lying still, and the first game's first level waiting at its first stop: the shares of a core.
std::pair<double, double> sharesAtRest() {
  const std::vector<std::string> games = harness::builtGames();
  if (games.empty()) throw std::runtime_error("the app has no game built");
  harness::App app;
  bench::Screen screen(app, restWindow);
  screen.frame([] {});
  screen.wait(titleEntrance);
  const double titleRest = bench::coreShareAtRest(app, screen, lyingStill);
  bench::waitInTheFirstLevel(app, screen, games.front());
  const double levelRest = bench::coreShareAtRest(app, screen, lyingStill);
  return {titleRest, levelRest};
}

void measure() {
  const std::vector<std::string> games = harness::builtGames();
  if (games.empty()) throw std::runtime_error("the app has no game built");

  Clock::time_point since = Clock::now();
  BareLoop bare;
  double autoplay = 0;
  for (const std::string& game : games) autoplay = std::max(autoplay, bench::autoplaySeconds(game));

  progress("autoplay", since);
  // In a process of its own, at a player's window size, with nothing of the run's made or cached.
  const auto [titleRest, levelRest] = twoNumbersFrom("--rest-figures");
  progress("the title and a level at rest", since);
  harness::App app;
  bench::Screen screen(app);
  // The app's first frame is its start, which the first frame rows time on their own.
  screen.frame([] {});
  screen.wait(titleEntrance);
  double slowestFrames = 0;
  double stall = 0;
  for (const std::string& game : games) {
    bare.runAStretch();
    const bench::PlayedGame played = bench::playDrawn(app, screen, game);
    for (const auto& [level, frames] : played.levels) {
      const double frame = bench::percentile99(frames);
      std::cerr << "bench: " << game << " level " << level << ": 99% of " << frames.size() << " frames within " << frame
                << " ms, half within " << bench::median(frames) << " ms\n";
      slowestFrames = std::max(slowestFrames, frame);
    }
    std::cerr << "bench: " << game << ": the longest frame, " << played.longestFrame << " ms, ends at "
              << played.longestFrameAt << "; the peak memory is now " << bench::megabytes("VmHWM")
              << " MB, the textures hold " << screen.textureMb() << " MB\n";
    stall = std::max(stall, played.longestFrame);
  }
  const double memory = bench::megabytes("VmHWM");
  progress("every game, drawn", since);
  screen.wait(3 * second);
  bench::closePopup(app, screen);
  const int idle = bench::framesDrawnAtRest(screen, 5 * second);
  bare.runAStretch();
  const std::vector<double> curlFrames = bench::curlPages(app, screen, pagesCurled);
  const double curl = bench::percentile99(curlFrames);
  std::cerr << "bench: the page curl: 99% of its frames within " << curl << " ms, half within "
            << bench::median(curlFrames) << " ms\n";
  slowestFrames = std::max(slowestFrames, curl);
  bare.runAStretch();
  const double pictureFrame = bare.meanFrame();
  std::cerr << "bench: the bare loop's frame is " << pictureFrame << " ms\n";

  progress("the book at rest and turning", since);
  // Each game's first visit fills caches of its own, and each leaves a little more or less memory in use than the
  // others. So every game is visited once first, ending with the game that the visits end with.
  for (size_t game = 0; game < games.size(); ++game) bench::visit(app, screen, games[(visits + game) % games.size()]);
  const double before = bench::megabytes("VmRSS");
  const double texturesBefore = screen.textureMb();
  for (int count = 0; count < visits; ++count) bench::visit(app, screen, games[count % games.size()]);
  const double growth = bench::megabytes("VmRSS") - before;
  std::cerr << "bench: the textures held " << texturesBefore << " MB before the visits and " << screen.textureMb()
            << " MB after them\n";

  progress("visits", since);
  const Start appStart = typicalStart("app");
  const Start windowStart = typicalStart("window");

  row("frame_ratio", slowestFrames / pictureFrame);
  row("stall_ms", stall);
  row("idle_frames", idle);
  row("title_rest_percent", titleRest);
  row("level_rest_percent", levelRest);
  row("first_frame_ratio", appStart.milliseconds / windowStart.milliseconds);
  row("memory_over_mb", memory - windowStart.peakMb);
  row("growth_mb", growth);
  row("autoplay_seconds", autoplay);
  // What the ratios are made of.
  row("picture_frame_ms", pictureFrame);
  row("slowest_frame_ms", slowestFrames);
  row("first_frame_ms", appStart.milliseconds);
  row("window_first_frame_ms", windowStart.milliseconds);
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point began = Clock::now();
  const std::vector<std::string> words(argv + 1, argv + argc);
  try {
    if (words.size() == 2 && words[0] == "--start") return start(words[1], began);
    if (words.size() == 2 && words[0] == "--picture-frames") {
      const int frames = std::stoi(words[1]);
      std::cout << bench::meanPictureFrame(QUILLORA_APP_DIR "/bin/pages/page1.png", frames) << ' ' << frames << '\n';
      return 0;
    }
    if (words == std::vector<std::string>{"--rest"} || words == std::vector<std::string>{"--rest-figures"}) {
      const auto [titleRest, levelRest] = sharesAtRest();
      if (words[0] == "--rest-figures") {
        std::cout << titleRest << ' ' << levelRest << '\n';
      } else {
        row("title_rest_percent", titleRest);
        row("level_rest_percent", levelRest);
      }
      return 0;
    }
    if (!words.empty()) {
      (words == std::vector<std::string>{"--help"} ? std::cout : std::cerr) << usage;
      return words == std::vector<std::string>{"--help"} ? 0 : 2;
    }
    measure();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
  }
}
