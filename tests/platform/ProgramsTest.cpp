/*
 * Runs the built `quillora` and `drive` through the shell and judges them by exit status, standard
 * output and standard error. Each test has a fixture and scratch folder of its own, where `run`
 * leaves the streams as files and reads them back into `out` and `errors`. The next `run`
 * overwrites both, so they must be checked before it. Tests that need a missing or damaged file
 * first make a copy of the app with `copyAppWithout`, then start the program in that copy.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <tuple>

#include "platform/AppFolder.h"
#include "platform/ImageFile.h"
#include "platform/Options.h"
#include "tests/platform/Scratch.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Starts the built programs as a user does, in a scratch folder, with no display and no sound card.
struct Programs : testing::Test {
  // Must stay above `app` and `drive`, which are initialised from it in the order of declaration.
  const fs::path built = QUILLORA_APP_DIR;
  const std::string app = quoted(built / "quillora");
  const std::string drive = quoted(built / "../tools/drive");
  Scratch scratch;
  std::string out;
  std::string errors;

  // Single quotes keep spaces and dollar signs from the shell; the path must hold no single quote
  // itself.
  static std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

  // Returns the program's exit status. `command` comes right after the assignments to `env`, so it
  // may begin with more of them, as "SDL_VIDEODRIVER=offscreen copy/quillora" does to set again
  // what was just unset. A program that hangs is stopped after 120 seconds, and `timeout` then
  // gives 124, which no test expects.
  int run(const std::string& command, const std::string& input = "") {
    scratch.write("in", input);
    const std::string environment = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR ";
    const std::string line = "cd " + quoted(scratch.path()) + " && timeout 120 " + environment +
                             "XDG_DATA_HOME=\"$PWD\" SDL_AUDIODRIVER=dummy " + command + " <in >out 2>errors";
    const int status = std::system(line.c_str());
    out = *platform::readFile(scratch.path() / "out");
    errors = *platform::readFile(scratch.path() / "errors");
    // `system` gives a wait status, not the exit code: a program that exits with 2 comes back as
    // 512.
    return WEXITSTATUS(status);
  }

  /// A copy of the app, with links in place of all the files but the program, so that it is quick to make.
  void copyAppWithout(const std::string& file, const fs::path& folder = "copy") {
    const fs::path copy = scratch.path() / folder;
    // Lets a test call this again in a loop, each time with only the one file missing.
    fs::remove_all(copy);
    fs::create_directories(copy);
    // A folder is visited before what it holds, so the parent of each target already exists.
    for (const auto& entry : fs::recursive_directory_iterator(built, fs::directory_options::follow_directory_symlink)) {
      const fs::path target = copy / entry.path().lexically_relative(built);
      entry.is_directory() ? void(fs::create_directory(target)) : fs::create_symlink(entry.path(), target);
    }
    // The link has to go first, as `fs::copy` fails where the target exists.
    fs::remove(copy / "quillora");
    fs::copy(built / "quillora", copy);
    // Removes the link, not the built file it points to. A test can then write a damaged file
    // under that name without writing through the link into the build.
    fs::remove(copy / file);
  }
};

TEST_F(Programs, HelpSucceedsAndAMistakeGivesTheUsageAndStatusTwo) {
  for (const std::string& program : {app, drive}) {
    EXPECT_EQ(run(program + " --help"), 0);
    EXPECT_THAT(out, HasSubstr("--data FILE"));
    // Each mistake is pasted into a shell command, so '' arrives as an empty argument and `printf`
    // makes a real newline and escape byte. The last needs the -( )- delimiters because its text
    // contains a bracket followed by a quote.
    const std::pair<std::string, std::string> mistakes[] = {
        {" --colour red", ": unknown option --colour\n"},
        {" --data", ": no value for --data\n"},
        {" pages.xml", ": unknown option pages.xml\n"},
        {" --data ''", ": --data \"\" names no file\n"},
        // Shown as it is, so that it cannot forge a line of the program's own or drive the terminal.
        {R"-( "$(printf 'x\nquillora: \033[2J')")-", R"-(: unknown option x\nquillora: \x1B[2J)-"
                                                     "\n"},
    };
    for (const auto& [mistake, why] : mistakes) {
      EXPECT_EQ(run(program + mistake), 2) << mistake;
      EXPECT_THAT(errors, testing::AllOf(HasSubstr(why), HasSubstr("usage:"))) << mistake;
    }
  }
}

TEST_F(Programs, ARelativeDataPathStartsAtTheWorkingDirectory) {
  const fs::path list = scratch.write("mine.xml", "<data/>");
  auto options = platform::Options::parse("quillora", "", {"--data", fs::relative(list)});
  // The folder is rooted elsewhere on purpose: the text is found only if the path was taken from
  // the working directory and not from that root.
  EXPECT_EQ(platform::AppFolder(built / "assets/fonts").readText(options.parameters["data"]).text, "<data/>");
}

TEST_F(Programs, WithNoDisplayTheAppSaysSoInOneLineAndFails) {
  if (fs::exists("/dev/dri")) GTEST_SKIP() << "The app could take this machine's console for its display";
  EXPECT_EQ(run(app), 1);
  // The regex must match the whole output, so a second line would fail it.
  EXPECT_THAT(errors, testing::MatchesRegex("[^\n]*display[^\n]*\n"));
}

TEST_F(Programs, AMissingAssetIsNamedInOneLineAndTheAppFails) {
  // The title's backdrop is made while the splash stays up and the frames go on.
  for (const std::string file : {"assets/fonts/Quicksand-Bold.ttf", "assets/pictures/manifest.txt",
                                 "assets/pictures/shell/titleBackdrop.whole.png"}) {
    copyAppWithout(file);
    // The offscreen driver gives the app a display, so that the asset is what stops it.
    EXPECT_EQ(run("SDL_VIDEODRIVER=offscreen copy/quillora"), 1);
    EXPECT_THAT(errors, testing::MatchesRegex("[^\n]*copy/" + file + "\n"));
  }
}

TEST_F(Programs, ADamagedAssetIsNamedWithWhereAndWhyInOneLineAndTheAppFails) {
  const std::string manifest = "assets/pictures/manifest.txt";
  const std::string backdrop = "assets/pictures/shell/titleBackdrop.whole.png";
  const std::string wholeManifest = *platform::readFile(built / manifest);
  const size_t firstLayer = wholeManifest.find("\nlayer ") + 1;
  const auto before = wholeManifest.substr(0, firstLayer);
  const auto line = std::to_string(std::ranges::count(before, '\n') + 1);
  std::string backdropData = *platform::readFile(built / backdrop);
  // XOR with a value other than zero is sure to change the byte, and the file keeps its length.
  backdropData[backdropData.size() / 2] = static_cast<char>(backdropData[backdropData.size() / 2] ^ 0x5a);
  const std::tuple<std::string, std::string, std::string> damages[] = {
      {manifest, std::string(wholeManifest).replace(firstLayer, 5, "lyer"),
       ":" + line + ":1: the picture manifest is damaged: it has 'lyer' where an entry should begin"},
      // The decoder of pictures has its own way of saying so, in a line that names no file, and is not asked.
      {backdrop, backdropData, " is damaged in its IDAT chunk"},
  };
  for (const auto& [file, damaged, why] : damages) {
    SCOPED_TRACE(file);
    copyAppWithout(file);
    scratch.write("copy/" + file, damaged);
    EXPECT_EQ(run("SDL_VIDEODRIVER=offscreen copy/quillora"), 1);
    const std::string named = file + why;
    EXPECT_THAT(errors, testing::MatchesRegex("quillora: [^\n]*copy/" + named + "\n"));
  }
}

TEST_F(Programs, DriveRunsItsCommandsAndStopsAtABadOne) {
  const char* script =
      "tick 3\npress 1 2\nmove 3.5 4\nrelease 5 6\n\nkey end\ndeactivate\nactivate\nshot a.png\nstate\n";
  // The blank line in the script is passed over, and only `state` prints, which is why one line is
  // expected.
  EXPECT_EQ(run(drive, script), 0) << errors;
  EXPECT_THAT(out, testing::MatchesRegex("[^\n]* pointer=shown [^\n]*\n"));
  const auto shot = platform::ImageFile::read(scratch.path() / "a.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(std::pair(shot->width(), shot->height()), std::pair(800, 480));

  // The bad command is the second line of three. An empty `out` shows that `state` after it was
  // not run.
  for (const std::string bad : {"jump", "tick", "tick 2x", "tick -1", "press 1", "key up"}) {
    EXPECT_EQ(run(drive, "tick 1\n" + bad + "\nstate\n"), 2) << bad;
    EXPECT_THAT(errors, HasSubstr("line 2"));
    EXPECT_EQ(out, "");
  }
}

TEST_F(Programs, DriveReadsTheAppFolderBesideIt) {
  // Keeps the layout of the build, with `app` and `tools` side by side, since `drive` is to find
  // the app folder from where it lies itself.
  copyAppWithout("settings.xml", "build/app");
  scratch.write("build/app/settings.xml", "<settings>");
  fs::create_directory(scratch.path() / "build/tools");
  fs::copy(built / "../tools/drive", scratch.path() / "build/tools");
  EXPECT_EQ(run("build/tools/drive", "tick 1\n"), 0) << errors;
  // Column 10 is the last character of "<settings>", which is never closed. Damaged settings are
  // reported, yet the status stays 0.
  EXPECT_THAT(errors, HasSubstr(scratch.path() / "build/app/settings.xml:1:10:"));
}

}  // namespace
