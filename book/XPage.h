#pragma once

#include <cstdint>
#include <optional>

#include "book/Flap.h"

namespace book {

/// A leaf as it lies on one side of the spine. Each leaf has two, which share its pages; one of them shows at a time.
///
/// This node is the flap. The front is a node apart, so that every flap can lie above every front.
class XPage final : public stage::Node {
 public:
  /// `frontPage` is an empty node for it to fill. `even` is the page that faces up on the right, `odd` on the left.
  XPage(int index, Side pageType, PageObject& even, PageObject& odd, stage::Node& frontPage);

  const int index;
  const Side pageType;
  stage::Node& frontPage;
  PageEvents events;
  /// Where the corner is making for: the pointer, or a resting place.
  stage::Point mouse;

  /// Whether its corner is being dragged.
  bool active() const { return state_ == State::dragged; }
  bool hover() const { return state_ == State::hovering; }
  bool animated() const { return state_ != State::resting; }
  /// The side on which it will lie if nothing more is done to it. A leaf in the hand counts as staying.
  Side destination() const { return state_ == State::settling ? sideOf(mouse) : pageType; }
  const stage::Rect& sheet() const { return back_media.sheet; }

  /// A blocked leaf's corners take no input, and it lets go of a hover.
  void setBlocked(bool blocked);
  /// Sends it over to the other side.
  void flip();
  /// Lets go of the corner: after a tap, or beyond the spine, the leaf turns; otherwise it falls back.
  void deactivateDrag();
  /// Takes the two pages from wherever they are shown.
  void regenerateContent();
  /// Lays it flat on its own side.
  void resetPosition();
  /// One tick of its motion.
  void onEnterFrame();

 private:
  enum class State { resting, hovering, dragged, settling };

  void addHotCorner(Edge edge);
  void activateHover(Edge edge, stage::Point pointer);
  void activateDrag(stage::Point pointer);
  void begin(State state, Edge edge, stage::Point from, stage::Point to);
  void render();
  stage::Point target(Side side, Edge edge) const { return restingCorner(sheet(), side, edge); }

  PageObject& front_media;
  PageObject& back_media;
  stage::Node& front_side;
  stage::Node& hotCorners_;
  Flap& flap_;
  State state_ = State::resting;
  Edge dragtype = Edge::bottom;
  /// Where the corner is on its way to `mouse`.
  stage::Point follow;
  /// When a corner was pressed, for as long as the pointer stays on it.
  std::optional<std::int64_t> clicktime;
};

}  // namespace book
