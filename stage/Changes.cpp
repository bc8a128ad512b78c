#include "stage/Changes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>

namespace stage {
namespace {

/// How far ahead a batch that stayed is looked for after one that changed: as far as a node with a few parts.
constexpr size_t lookAhead = 12;
/// Boxes closer than this are redrawn as one, which is cheaper than drawing their neighbours twice.
constexpr float nearby = 8;
/// More boxes than these are joined, two at a time, those first that redraw the least beyond themselves.
constexpr size_t mostAreas = 8;

/// A stretch of each list, from a place up to an end that it does not take in.
struct Stretch {
  const DrawList& list;
  size_t from;
  size_t end;
};

/// The nearest pair of places from which the two stretches go on alike, as counts skipped in each.
std::optional<std::pair<size_t, size_t>> resumption(const Stretch& before, const Stretch& now) {
  for (size_t skipped = 1; skipped <= 2 * lookAhead; ++skipped) {
    for (size_t inBefore = 0; inBefore <= skipped; ++inBefore) {
      const size_t inNow = skipped - inBefore;
      if (inBefore > lookAhead || inNow > lookAhead) continue;
      if (before.from + inBefore < before.end && now.from + inNow < now.end &&
          before.list[before.from + inBefore] == now.list[now.from + inNow]) {
        return std::pair{inBefore, inNow};
      }
    }
  }
  return std::nullopt;
}

void add(std::vector<Rect>& areas, const Batch& batch) {
  const Rect box = boxAround(batch).intersected(view);
  if (!box.empty()) areas.push_back(box);
}

float size(const Rect& box) { return box.width * box.height; }

void joinOverlapping(std::vector<Rect>& areas) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t one = 0; one < areas.size() && !joined; ++one) {
      for (size_t other = one + 1; other < areas.size() && !joined; ++other) {
        if (!areas[one].grown(nearby).overlaps(areas[other])) continue;
        areas[one] = areas[one].united(areas[other]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(other));
        joined = true;
      }
    }
  }
}

void join(std::vector<Rect>& areas) {
  joinOverlapping(areas);
  // Changes all over the view, each small, are mostly redrawn as a few boxes rather than as the view.
  while (areas.size() > mostAreas) {
    std::pair<size_t, size_t> cheapest{0, 1};
    float leastBeyond = std::numeric_limits<float>::max();
    for (size_t one = 0; one < areas.size(); ++one) {
      for (size_t other = one + 1; other < areas.size(); ++other) {
        const float beyond = size(areas[one].united(areas[other])) - size(areas[one]) - size(areas[other]);
        if (beyond < leastBeyond) {
          leastBeyond = beyond;
          cheapest = {one, other};
        }
      }
    }
    areas[cheapest.first] = areas[cheapest.first].united(areas[cheapest.second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
    joinOverlapping(areas);
  }
}

/// Boxes around what one stretch draws and the other does not, batch by batch along both.
void addChanges(Stretch before, Stretch now, std::vector<Rect>& areas) {
  while (before.from < before.end && now.from < now.end) {
    if (before.list[before.from] == now.list[now.from]) {
      ++before.from;
      ++now.from;
      continue;
    }
    const auto [inBefore, inNow] = resumption(before, now).value_or(std::pair<size_t, size_t>{1, 1});
    for (size_t skip = 0; skip < inBefore; ++skip) add(areas, before.list[before.from + skip]);
    for (size_t skip = 0; skip < inNow; ++skip) add(areas, now.list[now.from + skip]);
    before.from += inBefore;
    now.from += inNow;
  }
  for (; before.from < before.end; ++before.from) add(areas, before.list[before.from]);
  for (; now.from < now.end; ++now.from) add(areas, now.list[now.from]);
}

/// Tells batches apart cheaply; alike batches are told alike.
std::uint64_t keyOf(const Batch& batch) {
  std::uint64_t key = batch.texture * 0x9e3779b97f4a7c15ULL ^ (batch.triangles.size() << 1U) ^ (batch.opaque ? 1U : 0U);
  if (!batch.triangles.empty()) {
    const Vertex& first = batch.triangles.front();
    for (const float value : {first.position.x, first.position.y, first.uv.x, first.uv.y}) {
      key = (key ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3ULL;
    }
  }
  return key;
}

/// Where each key is found in a list, and whether it is found there once only.
std::unordered_map<std::uint64_t, std::optional<size_t>> placesOfKeys(const DrawList& list) {
  std::unordered_map<std::uint64_t, std::optional<size_t>> places;
  places.reserve(list.size());
  for (size_t index = 0; index < list.size(); ++index) {
    const auto [place, first] = places.try_emplace(keyOf(list[index]), index);
    if (!first) place->second.reset();
  }
  return places;
}

/// Batches that stayed, each the only one of its kind in both lists, and in the same order in both: as many as
/// can be. A long run of batches that came or went, such as a row of things sliding into view, puts the lists out
/// of step by far more than a look ahead finds; between these the lists are compared a stretch at a time, each in
/// step again at its start.
std::vector<std::pair<size_t, size_t>> anchors(const DrawList& before, const DrawList& now) {
  const auto inBefore = placesOfKeys(before);
  const auto inNow = placesOfKeys(now);
  // In the order of the earlier list.
  std::vector<std::pair<size_t, size_t>> pairs;
  for (const auto& [key, place] : inBefore) {
    const auto found = inNow.find(key);
    if (place && found != inNow.end() && found->second && before[*place] == now[*found->second]) {
      pairs.emplace_back(*place, *found->second);
    }
  }
  std::ranges::sort(pairs);
  // The longest run of them whose places in the later list rise too, by patience: `ends[k]` is the pair that ends
  // the best run of k + 1 found so far, and each pair notes the one before it in its run.
  std::vector<size_t> ends;
  std::vector<size_t> previous(pairs.size(), pairs.size());
  for (size_t pair = 0; pair < pairs.size(); ++pair) {
    const auto longer =
        std::ranges::lower_bound(ends, pairs[pair].second, {}, [&](size_t end) { return pairs[end].second; });
    if (longer != ends.begin()) previous[pair] = *(longer - 1);
    if (longer == ends.end()) {
      ends.push_back(pair);
    } else {
      *longer = pair;
    }
  }
  std::vector<std::pair<size_t, size_t>> run;
  run.reserve(ends.size());
  for (size_t pair = ends.empty() ? pairs.size() : ends.back(); pair < pairs.size(); pair = previous[pair]) {
    run.push_back(pairs[pair]);
  }
  std::ranges::reverse(run);
  return run;
}

}  // namespace

Rect boxAround(const Batch& batch) {
  Polygon points;
  points.reserve(batch.triangles.size());
  for (const Vertex& vertex : batch.triangles) points.push_back(vertex.position);
  return boxAround(points);
}

std::vector<Rect> changedAreas(const DrawList& before, const DrawList& now) {
  std::vector<Rect> areas;
  size_t from = 0;
  size_t at = 0;
  // Each stretch up to an anchor is compared on its own, and the anchors stay.
  for (const auto& [inBefore, inNow] : anchors(before, now)) {
    addChanges({before, from, inBefore}, {now, at, inNow}, areas);
    from = inBefore + 1;
    at = inNow + 1;
  }
  addChanges({before, from, before.size()}, {now, at, now.size()}, areas);
  join(areas);
  return areas;
}

bool movedLessThan(const DrawList& before, const DrawList& now, Point pixel) {
  const auto near = [pixel](const Vertex& one, const Vertex& other) {
    return one.uv == other.uv && one.colour == other.colour && std::abs(one.position.x - other.position.x) < pixel.x &&
           std::abs(one.position.y - other.position.y) < pixel.y;
  };
  return std::ranges::equal(before, now, [&](const Batch& one, const Batch& other) {
    return one.texture == other.texture && one.opaque == other.opaque &&
           std::ranges::equal(one.triangles, other.triangles, near);
  });
}

}  // namespace stage
