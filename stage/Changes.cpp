#include "stage/Changes.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace stage {
namespace {

/// How far ahead a batch that stayed is looked for after one that changed: as far as a node with a few parts.
constexpr size_t lookAhead = 12;
/// Boxes closer than this are redrawn as one, which is cheaper than drawing their neighbours twice.
constexpr float nearby = 8;
/// More boxes than these are joined, two at a time, those first that redraw the least beyond themselves.
constexpr size_t mostAreas = 8;

/// The nearest pair of places from which the two lists go on alike, as counts skipped in each.
std::optional<std::pair<size_t, size_t>> resumption(const DrawList& before, size_t from, const DrawList& now,
                                                    size_t at) {
  for (size_t skipped = 1; skipped <= 2 * lookAhead; ++skipped) {
    for (size_t inBefore = 0; inBefore <= skipped; ++inBefore) {
      const size_t inNow = skipped - inBefore;
      if (inBefore > lookAhead || inNow > lookAhead) continue;
      if (from + inBefore < before.size() && at + inNow < now.size() && before[from + inBefore] == now[at + inNow]) {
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
  while (from < before.size() && at < now.size()) {
    if (before[from] == now[at]) {
      ++from;
      ++at;
      continue;
    }
    const auto resumed = resumption(before, from, now, at);
    const auto [inBefore, inNow] = resumed.value_or(std::pair<size_t, size_t>{1, 1});
    for (size_t skip = 0; skip < inBefore; ++skip) add(areas, before[from + skip]);
    for (size_t skip = 0; skip < inNow; ++skip) add(areas, now[at + skip]);
    from += inBefore;
    at += inNow;
  }
  for (; from < before.size(); ++from) add(areas, before[from]);
  for (; at < now.size(); ++at) add(areas, now[at]);
  join(areas);
  return areas;
}

}  // namespace stage
