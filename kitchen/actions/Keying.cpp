/*
 * Takes a string of figures one press at a time, with `keyed_` counting those already keyed. The
 * figures become one target for each different digit, and `nextKey` leads from the figure now due
 * back to its target. The press, the offer and the card all go by that answer, so they agree on
 * which key is next.
 */
#include "kitchen/actions/Keying.h"

#include <algorithm>
#include <array>

#include "kitchen/level/Level.h"

namespace kitchen {
namespace {

constexpr std::array<const char*, 10> keyNames{"zero", "one", "two",   "three", "four",
                                               "five", "six", "seven", "eight", "nine"};

std::string keyName(char digit) {
  if (digit < '0' || digit > '9') throw std::logic_error(std::string("'") + digit + "' is not a digit");
  return keyNames.at(static_cast<size_t>(digit - '0'));
}

/// One target for each key that the figures use, named after it.
Choice keysOf(const std::string& panel, const std::string& figures) {
  std::vector<Target> keys;
  for (const char digit : figures) {
    const std::string key = keyName(digit);
    // The figures "252" give two targets, "two" and "five"; the second 2 uses the first one's.
    if (std::ranges::count(keys, key, &Target::area) > 0) continue;
    std::string path = panel;
    path.append(".").append(key);
    keys.push_back({std::move(path), key});
  }
  // Figures such as "55" need one key only, which is built from its path alone and so has no done
  // flags.
  return keys.size() == 1 ? Choice(keys.front().path) : Choice::among(std::move(keys));
}

}  // namespace

Keying::Keying(Level& level, int frame, const std::string& panel, std::string figures)
    : Row(level, frame, keysOf(panel, figures)), figures_(std::move(figures)) {
  lit_ = false;
}

void Keying::arm() {
  keyed_ = 0;
  Step::arm();
}

size_t Keying::nextKey() const {
  const std::string key = keyName(figures_.at(keyed_));
  const auto& targets = choice_.targets();
  // A lone key's hit area keeps the usual name.
  if (targets.size() == 1) return 0;
  // The search finds its key, because `keysOf` made a target for every figure.
  return static_cast<size_t>(std::ranges::find(targets, key, &Target::area) - targets.begin());
}

void Keying::onPress(const stage::PointerEvent& event) {
  const size_t key = nextKey();
  if (!isOpen(key) || !areaOf(key).contains(event.position)) return;
  // Only the last figure completes the row, so a key that is needed again stays open. With "252"
  // the presses bring `keyed_` to 1, 2 and 3, and the third completes.
  if (++keyed_ == figures_.size()) return complete(key);
  Node* part = node(key);
  level_.perform(move_, {level_.worktop(), nullptr, thingAt(*part), part}, move_.ticks);
  // `keyed_` has moved on, so the card must now point to another key.
  showHint();
}

Offer Keying::offer() const {
  Offer all = Step::offer();
  const std::string& next = choice_.targets().at(nextKey()).path;
  std::erase_if(all.spots, [&next](const Offer::Spot& spot) { return spot.name != next; });
  return all;
}

HintPicture Keying::hintPicture() const {
  Node* key = node(nextKey());
  if (!key) return {};
  return {nullptr, &outermost(*thingAt(*key)), "hud/tap", key};
}

}  // namespace kitchen
