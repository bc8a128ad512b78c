/*
 * Loads an SVG with pugixml, pulls in the files it uses, and writes out single layers or the
 * whole. Building a Drawing hides its marked areas, then builds another Drawing for each file that
 * a use element names, so nested files are resolved from the innermost outwards. Both save methods
 * change a copy, which leaves the loaded document as it was for the next one.
 */
#include "tools/bake/Drawing.h"

#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

/// Keeps the ids of an inlined file apart from those around it.
void prefixIds(pugi::xml_node node, const std::string& prefix) {
  // With the prefix used1-, the id a becomes used1-a, #a becomes #used1-a and url(#a) becomes
  // url(#used1-a). Ids and the references to them must change together, or the references break.
  for (pugi::xml_attribute attribute : node.attributes()) {
    const std::string name = attribute.name();
    std::string value = attribute.value();
    if (name == "id") value.insert(0, prefix);
    if (name.ends_with("href") && value.starts_with('#')) value.insert(1, prefix);
    for (size_t at = 0; (at = value.find("url(#", at)) != std::string::npos; ++at) value.insert(at + 5, prefix);
    attribute = value.c_str();
  }
  for (pugi::xml_node child : node.children()) prefixIds(child, prefix);
}

// The 20 numbers are four rows of five: red, green and blue are each scaled by the tint's own
// channel, and alpha is kept. For #ff8000 the scales are 1, 0.501961 and 0.
std::string tintMatrix(const std::string& hex) {
  const unsigned long colour = std::stoul(hex.substr(1), nullptr, 16);
  const auto channel = [colour](int shift) { return static_cast<double>((colour >> shift) & 0xff) / 255; };
  std::ostringstream matrix;
  matrix << channel(16) << " 0 0 0 0 0 " << channel(8) << " 0 0 0 0 0 " << channel(0) << " 0 0 0 0 0 1 0";
  return matrix.str();
}

/// Does to the layers what the app would: hides the hidden ones but `alsoShown`, and gives the tinted ones their
/// default colours.
void flatten(pugi::xml_node svg, const std::string& alsoShown = {}) {
  int filters = 0;
  for (const pugi::xpath_node& found : svg.select_nodes("*[@data-layer]")) {
    pugi::xml_node layer = found.node();
    if (layer.attribute("data-hidden").as_bool() && layer.attribute("data-layer").value() != alsoShown) {
      layer.append_attribute("display") = "none";
    }
    if (layer.attribute("data-colour").empty()) continue;
    const std::string id = "layerTint" + std::to_string(++filters);
    pugi::xml_node filter = svg.prepend_child("filter");
    filter.append_attribute("id") = id.c_str();
    // SVG filters compute in linear light by default; with sRGB the matrix multiplies the colour
    // values as they are written.
    filter.append_attribute("color-interpolation-filters") = "sRGB";
    filter.append_child("feColorMatrix").append_attribute("values") =
        tintMatrix(layer.attribute("data-colour").value()).c_str();
    layer.append_attribute("filter") = ("url(#" + id + ")").c_str();
  }
}

void save(const pugi::xml_document& document, const fs::path& file) {
  if (!document.save_file(file.c_str(), "", pugi::format_raw))
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

Drawing::Drawing(const fs::path& file) : sources_{fs::weakly_canonical(file)} {
  // Keeps text that is only whitespace, which can show in SVG text; save writes raw and adds none
  // of its own.
  const pugi::xml_parse_result parsed = document_.load_file(file.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) {
    throw std::runtime_error(file.string() + ": " + parsed.description() + " at byte " + std::to_string(parsed.offset));
  }
  for (const pugi::xpath_node& area : root().select_nodes("*[@data-area]")) {
    area.node().append_attribute("display") = "none";
  }
  inlineUses(file.parent_path());
}

void Drawing::inlineUses(const fs::path& folder) {
  int inlined = 0;
  // The second condition is needed because a use without an href would pass the first.
  for (const pugi::xpath_node& found : root().select_nodes("//use[not(starts-with(@href, '#'))][@href]")) {
    pugi::xml_node use = found.node();
    Drawing other(folder / use.attribute("href").value());
    // Must come before the prefixing, so that the tint filters added here are renamed too.
    // Otherwise their layerTint1 would clash with the one that saveWhole makes for the outer
    // drawing.
    flatten(other.root());
    prefixIds(other.root(), "used" + std::to_string(++inlined) + "-");
    // As a group, the element keeps its other attributes, such as a transform, and applies them to
    // the children copied into it.
    use.set_name("g");
    use.remove_attribute("href");
    for (const pugi::xml_node child : other.root().children()) use.append_copy(child);
    sources_.merge(other.sources_);
  }
}

std::vector<pugi::xml_node> Drawing::layers() const {
  std::vector<pugi::xml_node> found;
  for (const pugi::xml_node child : root().children()) {
    if (!child.attribute("data-layer").empty()) found.push_back(child);
  }
  return found;
}

void Drawing::saveLayer(pugi::xml_node layer, const fs::path& file) const {
  pugi::xml_document copy;
  copy.reset(document_);
  pugi::xml_node svg = copy.document_element();
  // The other layers become definitions, since this one may use their shapes.
  pugi::xml_node unseen = svg.append_child("defs");
  const std::string name = layer.attribute("data-layer").value();
  for (const pugi::xpath_node& other : svg.select_nodes("*[@data-layer]")) {
    // Compared by name, because the layer passed in is a node of the original document and not of
    // the copy.
    if (other.node().attribute("data-layer").value() != name) unseen.append_move(other.node());
  }
  save(copy, file);
}

void Drawing::saveWhole(const fs::path& file, const std::string& alsoShown) const {
  pugi::xml_document copy;
  copy.reset(document_);
  flatten(copy.document_element(), alsoShown);
  save(copy, file);
}

}  // namespace bake
