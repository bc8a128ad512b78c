#pragma once

#include "kitchen/worktop/Pose.h"
#include "stage/Picture.h"

namespace kitchen {

/// Anything on the worktop: an ingredient, a tool, an appliance, a cake. Its origin is the middle of its foot.
///
/// The layers of its picture are its children, so "oven.door" names one. What is put in or on it goes into its seat,
/// which lies just beneath the layer "front" (on top, if there is none). A prop with working parts derives from it.
class Thing : public Node {
 public:
  /// The depths of the layers are 10, 20 and so on, which leaves room for parts between them.
  static constexpr int layerSpacing = 10;

  explicit Thing(std::string_view picture);
  /// An undrawn place within another thing, such as a spot on a cake.
  Thing(std::string name, Rect area);

  /// Tints the layers of one of the picture's colour slots.
  Thing& colour(std::string_view slot, Colour colour);
  stage::Sprite& layer(std::string_view layerName) const { return get<stage::Sprite>(layerName); }

  // The named points and areas of its picture, in its own space.

  bool hasPoint(std::string_view pointName) const;
  Point point(std::string_view pointName) const;
  Point pointOr(std::string_view pointName, Point otherwise) const;
  bool hasArea(std::string_view areaName) const;
  Rect area(std::string_view areaName) const;

  Node& seat() const { return *seat_; }
  /// Where the next thing that is put in or on it comes to stand: by default the picture's point "seat".
  virtual Pose seatFor(const Thing& guest) const;
  /// Puts a thing in or on it, from the start.
  template <class T>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved
  T& hold(std::string guestName, std::unique_ptr<T> guest, std::optional<Pose> pose = {}) {
    guest->name = std::move(guestName);
    pose.value_or(seatFor(*guest)).applyTo(*guest);
    return seat().add(std::move(guest));
  }
  /// The things that stand in its seat, bottom first.
  std::vector<Thing*> guests() const;
  /// Those of them that have this name and show, as nodes, for a row's glow.
  std::vector<Node*> guestsCalled(std::string_view guestName) const;
  /// The thing that it is in or on or a part of, or null.
  Thing* holder() const;

  /// What a finger must touch, in its own space: the picture's area "touch", or else all that shows of it.
  virtual Rect touchBox() const;
  /// The point that follows the pointer: the picture's point "grip", or else its middle.
  Point grip() const { return pointOr("grip", drawnBox().centre()); }
  /// 1 while it stands, 0 while it is in the air.
  void setShadow(float strength);

  /// While it shows its picture as baked, with nothing in its seat, the picture's layers are drawn in one, and what
  /// was added above them over it.
  size_t paintWhole(stage::Painter& painter) const override;

  /// A cloth or a board: all else on the worktop is drawn over it.
  bool liesFlat = false;

 private:
  Rect ownBox() const override { return place_; }

  const stage::PictureInfo* picture_ = nullptr;
  Rect place_;
  Node* seat_ = nullptr;
};

/// The node itself if it is a thing, or else the nearest thing that holds it, or null.
Thing* thingAt(Node& node);
/// The thing on the worktop that the node is in, on or a part of.
Thing& outermost(Thing& thing);
/// Whether it and all that holds it are visible.
bool shown(const Node& node);

}  // namespace kitchen
