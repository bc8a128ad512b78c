/*
 * Builds the app's shell on a rig and reads its condition back as a Report. state() puts what the
 * recording services hold beside what facts() collects by walking the node tree from the root.
 */
#include "tools/harness/App.h"

#include <sstream>

namespace harness {
namespace {

void gather(const stage::Node& node, stage::Report& report) {
  if (const auto* reporter = dynamic_cast<const stage::Reporter*>(&node)) reporter->report(report);
  for (const auto& child : node.children()) gather(*child, report);
}

std::string joined(const std::vector<std::string>& items, const char* separator = ",") {
  std::string text;
  // The first item is known by its address, which works because the loop takes references into the
  // vector.
  for (const std::string& item : items) text += (&item == items.data() ? "" : separator) + item;
  return text;
}

std::string describe(const FakeAudio::Play& play) {
  std::ostringstream text;
  // Prints the volume asked for, not the one heard: 0.5 at a level of 0.8 gives 0.5, while a
  // silenced sound gives 0.
  text << play.file << ':' << (play.heard > 0 ? play.volume : 0);
  return text.str();
}

}  // namespace

// The Rig base is complete before root() is used, and the shell is in the tree before the stage is
// activated.
App::App(const Setup& setup) : Rig(setup), shell_(root().add<shell::AppShell>()) { stage().activate(); }

stage::Report App::state() {
  std::vector<std::string> sounds;
  for (const FakeAudio::Play& play : audio.channels()) sounds.push_back(describe(play));
  std::vector<std::string> shares;
  for (const auto& texts : shareSheet.shared) shares.push_back(joined(texts, " "));
  const stage::PointerState& pointer = stage().pointer();

  stage::Report report{{"carried", pointer.carried() ? pointer.carried()->name : ""},
                       {"pointer", pointer.hidden() ? "hidden" : "shown"},
                       {"sounds", joined(sounds)},
                       {"links", joined(links.opened)},
                       {"shares", joined(shares)},
                       {"adverts", joined(adverts.asked)}};
  report.merge(facts());
  return report;
}

stage::Report App::facts() {
  stage::Report report;
  gather(root(), report);
  return report;
}

}  // namespace harness
