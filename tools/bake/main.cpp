// Bakes an SVG source into one PNG per layer (and one of them all together) and its lines of the picture manifest,
// or into one whole PNG.

#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "stage/Manifest.h"
#include "tools/bake/Drawing.h"
#include "tools/bake/PngFile.h"
#include "tools/bake/Raster.h"

namespace bake {
namespace {

// Deletes its input, so pass an SVG written just for this rendering, not a source drawing. If
// render throws, the SVG stays on disk.
void renderAndTidy(const fs::path& svg, const fs::path& png) {
  render(svg, png);
  fs::remove(svg);
}

/// Renders the SVG that `save` writes into the PNG `<picture>.<stem>.png`, and writes its manifest line.
void bakeSprite(const Drawing& drawing, const std::string& kind, const std::string& name, const std::string& stem,
                pugi::xml_node layer, const std::function<void(const fs::path&)>& save, const std::string& picture,
                const fs::path& folder, std::ostream& manifest) {
  const std::string file = picture + "." + stem + ".png";
  const fs::path png = folder / file;
  // The ending is added to the PNG's whole name, so door.rest.png goes through door.rest.png.svg
  // and no two sprites share a temporary file.
  const fs::path svg = png.string() + ".svg";
  // A picture name with a slash in it puts the PNG in a subfolder of `folder`.
  fs::create_directories(png.parent_path());
  save(svg);
  renderAndTidy(svg, png);
  // The full-size rendering is read from the same path that the cut-down picture then overwrites,
  // so the load must come before the save.
  const Raster raster(png);
  raster.save(png);

  // The first two numbers of the viewBox are its top left corner: "10 20 300 200" gives (10, 20).
  stage::Point corner;
  std::istringstream(drawing.root().attribute("viewBox").value()) >> corner.x >> corner.y;
  const auto units = [](int pixels) { return static_cast<float>(pixels) / stage::SpriteInfo::bakeScale; };
  const SDL_Rect& drawn = raster.drawn();
  // The fields are told apart by their order and the spaces between them, so an absent tint is
  // written as "-" to hold its place. Pixels of the rendering are turned back into the drawing's
  // units and moved by the corner: at a scale of 2, a shape that starts at pixel 30 in a viewBox
  // starting at 10 gets 10 + 15 = 25. The colour loses its "#", and the flags are written as 0 or
  // 1.
  manifest << kind << ' ' << name << ' ' << file << ' ' << corner.x + units(drawn.x) << ' ' << corner.y + units(drawn.y)
           << ' ' << units(drawn.w) << ' ' << units(drawn.h) << ' ' << raster.opaque() << ' '
           << layer.attribute("data-hidden").as_bool() << ' ' << layer.attribute("data-tint").as_string("-") << ' '
           << std::string(layer.attribute("data-colour").as_string("#ffffff")).substr(1) << raster.shape() << '\n';
}

void bakeLayer(const Drawing& drawing, pugi::xml_node layer, const std::string& picture, const fs::path& folder,
               std::ostream& manifest) {
  // The root element, which stands in for the layer in a drawing without layers, gets the name
  // "whole" unless it has one.
  const std::string name = layer.attribute("data-layer").as_string("whole");
  bakeSprite(
      drawing, "layer", name, name, layer, [&](const fs::path& svg) { drawing.saveLayer(layer, svg); }, picture, folder,
      manifest);
}

/// All the layers in one, as the picture first shows, which the app draws in their place while they are so. Again
/// with each hidden layer marked `data-rest-shown` shown, for a prop that spends long so.
void bakeAtRest(const Drawing& drawing, const std::vector<pugi::xml_node>& layers, const std::string& picture,
                const fs::path& folder, std::ostream& manifest) {
  // No single layer describes the combined picture, so an empty node is passed and its attributes
  // take their defaults: not hidden, tint "-" and colour ffffff.
  bakeSprite(
      drawing, "rest", "rest", "rest", {}, [&](const fs::path& svg) { drawing.saveWhole(svg); }, picture, folder,
      manifest);
  for (const pugi::xml_node layer : layers) {
    // Both marks are needed. A hidden layer "open" of the picture "door" that has them gives
    // door.rest.open.png and a `restWith open` line.
    if (!layer.attribute("data-hidden").as_bool() || !layer.attribute("data-rest-shown").as_bool()) continue;
    const std::string name = layer.attribute("data-layer").value();
    bakeSprite(
        drawing, "restWith", name, "rest." + name, {}, [&](const fs::path& svg) { drawing.saveWhole(svg, name); },
        picture, folder, manifest);
  }
}

// Looks at the direct children of the root, not at marks nested in groups. A child with
// data-point="tip", cx="3" and cy="4" gives the line "point tip 3 4"; a missing number is written
// as 0.
void listMarks(const Drawing& drawing, const std::string& kind, std::initializer_list<const char*> attributes,
               std::ostream& manifest) {
  for (const pugi::xml_node mark : drawing.root().children()) {
    const pugi::xml_attribute name = mark.attribute(("data-" + kind).c_str());
    if (name.empty()) continue;
    manifest << kind << ' ' << name.value();
    for (const char* attribute : attributes) manifest << ' ' << mark.attribute(attribute).as_float();
    manifest << '\n';
  }
}

void bakePicture(const Drawing& drawing, const std::string& picture, const fs::path& folder, const fs::path& lines) {
  // Gathered in memory and written at the end, so a rendering that throws midway leaves the lines
  // file as it was.
  std::ostringstream manifest;
  manifest << "picture " << picture << '\n';
  std::vector<pugi::xml_node> layers = drawing.layers();
  if (layers.empty()) layers.push_back(drawing.root());
  for (const pugi::xml_node layer : layers) bakeLayer(drawing, layer, picture, folder, manifest);
  // A drawing with one layer, or none, gets no combined picture.
  if (layers.size() > 1) bakeAtRest(drawing, layers, picture, folder, manifest);
  listMarks(drawing, "point", {"cx", "cy"}, manifest);
  listMarks(drawing, "area", {"x", "y", "width", "height"}, manifest);
  std::ofstream(lines) << manifest.str();
}

// Unlike bakeSprite, this does not go through Raster, so no empty margin is cut off here, and it
// writes no manifest line.
void bakeWhole(const Drawing& drawing, const fs::path& png) {
  const fs::path svg = png.string() + ".svg";
  drawing.saveWhole(svg);
  renderAndTidy(svg, png);
  repackPng(png);
}

/// Tells the build which files the output was made from.
void writeDependencies(const Drawing& drawing, const std::string& output, const fs::path& depfile) {
  const auto escaped = [](const std::string& path) {
    std::string text;
    for (const char letter : path) text += letter == ' ' ? "\\ " : std::string(1, letter);
    return text;
  };
  std::ofstream rule(depfile);
  rule << escaped(output) << ':';
  for (const fs::path& source : drawing.sources()) rule << ' ' << escaped(source);
  rule << '\n';
}

int run(const std::vector<std::string>& words) {
  if ((words.size() == 3 || words.size() == 4) && words[0] == "--preview") {
    const Drawing drawing(words[1]);
    bakeWhole(drawing, words[2]);
    if (words.size() == 4) writeDependencies(drawing, words[2], words[3]);
    return 0;
  }
  if (words.size() == 5) {
    const Drawing drawing(words[0]);
    bakePicture(drawing, words[1], words[2], words[3]);
    // The manifest lines file is the rule's target and stands for all the PNGs baked along with
    // it.
    writeDependencies(drawing, words[3], words[4]);
    return 0;
  }
  std::cerr << "usage: bake --preview FILE.svg OUT.png [DEPFILE]\n"
               "       bake FILE.svg NAME FOLDER MANIFEST-LINES DEPFILE\n";
  // Wrong usage gives 2, which tells it from a bake that failed, for which main returns 1.
  return 2;
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
  try {
    // The braces make the vector from a range of pointers, leaving out the program's own name.
    return bake::run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "bake: " << error.what() << '\n';
    return 1;
  }
}
