// Measures the committed recordings: loudness, peaks, length and, for what loops, the seam. Prints Markdown tables.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "tools/meter/Catalogue.h"
#include "tools/meter/Loudness.h"
#include "tools/meter/Seam.h"

namespace {

constexpr const char* usage =
    "usage: soundcheck [FOLDER]\n"
    "Measures each recording of tools/meter/Catalogue.h in FOLDER (by default the tree's assets/sound/ogg/):\n"
    "seconds, integrated loudness (LUFS), true and sample peak (dBFS), and how its end meets its start if a table\n"
    "loops it, or how it ends if not.\n";

// Fills the last four cells of a row. The verdicts are tried in order, so a seam that both clicks
// and has a gap is called a click, and "cut" is what remains when no other fits.
std::string seamText(const meter::Seam& seam) {
  char text[160];
  std::snprintf(text, sizeof text, "%.1f / %.1f | %.3f / %.3f | %.0f / %.0f | %s", seam.endLevel, seam.startLevel,
                seam.step, seam.nearbyStep, seam.silence, seam.longestRest,
                seam.clean()    ? "clean"
                : seam.clicks() ? "click"
                : seam.gapped() ? "gap"
                                : "cut");
  return text;
}

/// A sound played once has only an end, which should have rung out.
std::string endText(const meter::Recording& recording) {
  const double level = meter::lastLevel(recording);
  char text[80];
  // The two blank cells stand for the step and the silence, which are measured only for loops;
  // without them the verdict would land in the wrong column.
  std::snprintf(text, sizeof text, "%.0f | | | %s", level, level < meter::Seam::silentLevel ? "rings out" : "cut");
  return text;
}

// Writes five cells here and takes four more from seamText or endText, which together must match
// the nine columns of printTable's header. A very long name is cut off at the buffer's size and
// does not overrun it.
void printRow(const std::filesystem::path& file, bool loops) {
  const meter::Recording recording = meter::readOgg(file);
  char text[160];
  std::snprintf(text, sizeof text, "| `%s` | %.2f | %.1f | %.1f | %.1f | ", file.stem().c_str(), recording.seconds(),
                meter::integratedLoudness(recording), meter::decibels(meter::truePeak(recording)),
                meter::decibels(meter::samplePeak(recording)));
  std::cout << text << (loops ? seamText(meter::seamOf(recording)) : endText(recording)) << " |\n";
}

// Goes by the catalogue, not the folder, so the rows keep the catalogue's order and files it does
// not list are left out.
void printTable(const std::filesystem::path& folder, bool tunes) {
  std::cout
      << "| file | seconds | LUFS | true peak | sample peak | end / start dB | step / nearby | silent / rest ms | "
         "seam |\n"
         "|---|---|---|---|---|---|---|---|---|\n";
  for (const meter::Listed& listed : meter::catalogue)
    if (listed.tune == tunes) printRow(folder / (std::string(listed.name) + ".ogg"), listed.loops);
}

}  // namespace

int main(int argc, char** argv) {
  // An argument that starts with a dash is taken for an option, and there are none, so even a
  // request for help ends here with status 2.
  if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
    std::cerr << usage;
    return 2;
  }
  const std::filesystem::path folder = argc == 2 ? argv[1] : QUILLORA_SOUND_DIR;
  try {
    std::cout << "Tunes\n\n";
    printTable(folder, true);
    std::cout << "\nEffects\n\n";
    printTable(folder, false);
    // The tables leave out files the catalogue does not know, so the folder itself, without its
    // subfolders, is compared with the listed names. A stray recording is only reported on the
    // error stream: the Markdown stays intact and the exit status stays 0.
    std::set<std::string> listed;
    for (const meter::Listed& entry : meter::catalogue) listed.emplace(entry.name);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().extension() == ".ogg" && !listed.contains(entry.path().stem()))
        std::cerr << "soundcheck: " << entry.path().filename().string() << " is not in tools/meter/Catalogue.h\n";
  } catch (const std::exception& error) {
    // One exception ends the whole run with status 1, though the rows already written stay in the
    // output.
    std::cerr << "soundcheck: " << error.what() << '\n';
    return 1;
  }
}
