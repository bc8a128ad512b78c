/*
 * Turns draws from the caller's random generator into single acts on the app, and words each for
 * the report. One draw picks the kind of act; those with a pointer then aim, half the time at a
 * random point and otherwise at a node that shows. The generator is shared, so one draw more or
 * less changes everything that follows under the same seed.
 */
#include "tools/monkey/Noise.h"

#include <array>

namespace monkey {
namespace {

constexpr std::array keys{stage::Key::back,     stage::Key::left, stage::Key::right, stage::Key::pageUp,
                          stage::Key::pageDown, stage::Key::home, stage::Key::end};
// In the order of `keys`, as one index reads both.
constexpr std::array keyNames{"back", "left", "right", "pageUp", "pageDown", "home", "end"};

/// Whatever shows on the stage, to aim at now and then instead of at random.
void gatherShown(stage::Node& node, std::vector<stage::Node*>& shown) {
  // A hidden node ends the descent, so its children are not gathered even if they are marked
  // visible themselves.
  if (!node.visible || !node.onStage()) return;
  shown.push_back(&node);
  for (const auto& child : node.children()) gatherShown(*child, shown);
}

std::string describe(const char* what, stage::Point at) {
  return std::string(what) + ' ' + std::to_string(std::lround(at.x)) + ',' + std::to_string(std::lround(at.y));
}

}  // namespace

// Across, from -30 to 830; down, from -30 to 510, both ends included.
stage::Point Noise::anywhere() {
  // A little beyond the view too, where a drag ends that slips off the screen.
  return {static_cast<float>(upTo(860) - 30), static_cast<float>(upTo(540) - 30)};
}

std::string Noise::aim(harness::App& app, stage::Point& at) {
  if (random_() % 2 == 0) {
    at = anywhere();
    return "";
  }
  std::vector<stage::Node*> shown;
  gatherShown(app.root(), shown);
  // The remainder needs at least one node, so the root must itself be showing.
  const stage::Node& target = *shown[random_() % shown.size()];
  const stage::Rect box = target.box();
  // A node with an empty box offers no point to hit: the point is then random, though the report
  // still names the node.
  at = box.empty() ? anywhere() : box.at(static_cast<float>(upTo(100)) / 100, static_cast<float>(upTo(100)) / 100);
  return " on " + target.name;
}

std::string Noise::act(harness::App& app) {
  stage::Point at;
  // The limits below add up, so each kind's share is the distance from the limit before: 25 in 100
  // are taps, 10 presses, 10 releases, 12 moves and 13 drags.
  const unsigned kind = random_() % 100;
  if (kind < 25) {
    const std::string on = aim(app, at);
    app.tap(at);
    return describe("tap", at) + on;
  }
  if (kind < 35) {
    const std::string on = aim(app, at);
    app.move(at);
    app.press(at);
    return describe("press", at) + on;
  }
  if (kind < 45) {
    const std::string on = aim(app, at);
    // Nothing ties this to an earlier press: a release may come with nothing held, and a press may
    // stay held through later acts.
    app.release(at);
    return describe("release", at) + on;
  }
  if (kind < 57) {
    const std::string on = aim(app, at);
    app.move(at);
    return describe("move", at) + on;
  }
  if (kind < 70) {
    const std::string on = aim(app, at);
    stage::Point to;
    aim(app, to);
    app.move(at);
    app.press(at);
    // A drag of a few moves, some with time between.
    for (int step = 1, steps = 1 + upTo(5); step <= steps; ++step) {
      // The last step has `along` at 1 and so ends on `to`: from x 100 to 300 in four steps, the
      // moves go to 150, 200, 250 and 300.
      const float along = static_cast<float>(step) / static_cast<float>(steps);
      app.move({at.x + (to.x - at.x) * along, at.y + (to.y - at.y) * along});
      app.tick(upTo(2));
    }
    app.release(to);
    return describe("drag", at) + on + describe(" to", to);
  }
  if (kind < 76) {
    const size_t key = random_() % keys.size();
    app.key(keys[key]);
    return std::string("key ") + keyNames[key];
  }
  // Back gets a share of its own besides its one in seven among the keys.
  if (kind < 80) {
    app.key(stage::Key::back);
    return "back";
  }
  if (kind < 83) {
    app.stage().deactivate();
    return "deactivate";
  }
  if (kind < 86) {
    app.stage().activate();
    return "activate";
  }
  if (kind < 88) {
    app.stage().leave();
    return "leave the view";
  }
  if (kind < 89) {
    constexpr std::array ways{stage::Orientation::standard, stage::Orientation::upsideDown,
                              stage::Orientation::rotatedLeft, stage::Orientation::rotatedRight};
    const bool turned = app.stage().changeOrientation({ways[random_() % 4], ways[random_() % 4], random_() % 2 == 0});
    return std::string("turn the device") + (turned ? "" : ", which is refused");
  }
  if (kind < 93) {
    constexpr std::array outcomes{harness::FakeAdverts::Outcome::granted, harness::FakeAdverts::Outcome::declined,
                                  harness::FakeAdverts::Outcome::unavailable};
    constexpr std::array outcomeNames{"granted", "declined", "unavailable"};
    const size_t outcome = random_() % outcomes.size();
    // Read before the delivery, which may end the advert, so that the report tells what the
    // outcome met.
    const bool showing = app.adverts.rewardShowing();
    app.adverts.deliver(outcomes[outcome]);
    return std::string("advert ") + (showing ? outcomeNames[outcome] : "(none showing)");
  }
  // Four in seven waits last 1 to 11 ticks, the others 1 to 91.
  const int ticks = 1 + upTo(kind < 97 ? 10 : 90);
  app.tick(ticks);
  return "wait " + std::to_string(ticks) + " ticks";
}

}  // namespace monkey
