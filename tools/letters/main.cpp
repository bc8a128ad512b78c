// Prints stage/LetterWidths.h: how far each letter of the two fonts advances, in ems, so that the stage can lay out
// text as the typesetter will without opening a font. Run it again whenever a font changes:
//   build/tools/letters build/app/assets/fonts > stage/LetterWidths.h && clang-format -i stage/LetterWidths.h

#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The fonts are measured large, where rounding to whole pixels costs little.
constexpr int measuringSize = 1000;
// Beyond the printable ASCII letters, those that the games' texts use.
constexpr char32_t others[] = {U'°', U'¼', U'½', U'¾', U'é', U'’'};

bool printWidths(const std::filesystem::path& file, const char* name) {
  TTF_Font* font = TTF_OpenFont(file.c_str(), measuringSize);
  if (!font) {
    std::fprintf(stderr, "letters: cannot read %s\n", file.c_str());
    return false;
  }
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  const auto width = [font](char32_t letter) {
    int advance = 0;
    TTF_GlyphMetrics32(font, letter, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<double>(advance) / measuringSize;
  };
  std::printf("/// %s, from ' ' to '~'.\ninline constexpr float %sAscii[] = {", file.filename().c_str(), name);
  for (char32_t letter = U' '; letter <= U'~'; ++letter) {
    std::printf("%s%.3fF", letter == U' ' ? "" : ", ", width(letter));
  }
  std::printf("};\n/// The same, of `otherLetters`.\ninline constexpr float %sOthers[] = {", name);
  for (const char32_t letter : others) std::printf("%s%.3fF", letter == others[0] ? "" : ", ", width(letter));
  std::printf("};\n\n");
  TTF_CloseFont(font);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: letters FONT_FOLDER\n");
    return 2;
  }
  if (TTF_Init() != 0) return 1;
  const std::filesystem::path folder = argv[1];
  std::printf(
      "#pragma once\n\n// Made by tools/letters from the app's fonts; do not edit by hand.\n\nnamespace stage::letters "
      "{\n\n");
  std::printf("inline constexpr char32_t otherLetters[] = {");
  for (const char32_t letter : others) std::printf("%s0x%X", letter == others[0] ? "" : ", ", unsigned(letter));
  std::printf("};\n\n");
  const bool read =
      printWidths(folder / "Quicksand-Bold.ttf", "label") && printWidths(folder / "LeckerliOne-Regular.ttf", "title");
  std::printf("}  // namespace stage::letters\n");
  TTF_Quit();
  return read ? 0 : 1;
}
