#pragma once

#include "kitchen/level/Level.h"
#include "kitchen/shop/ShelfHuntLayout.h"

namespace kitchen {

/// The timed hunt along a long shelf that opens a game. The arrows slide it from one view to the next. A press on a
/// copy of a wanted kind sparkles, and the copy flies into the trolley for points; every other copy of that kind is
/// then done with. A wrong thing costs points while there are any, and is then done with. The hunt ends a little
/// after the last kind is in the trolley, and the seconds left earn a bonus.
class ShelfHunt : public Level {
 public:
  ShelfHunt(std::string name, LevelRules rules, ShelfHuntLayout layout);

  // What its one step passes on.

  void onDown(const stage::PointerEvent& event);
  void onOver(const stage::PointerEvent& event);
  void onEnter();
  Offer huntOffer() const;

  /// The view that the shelf stands in; none while it slides.
  std::optional<ShelfView> view() const;
  int points() const { return points_; }
  int found() const { return found_; }
  void report(stage::Report& report) const override;

 private:
  struct Copy {
    const ShelfKind* kind = nullptr;
    /// Of the wanted kinds, in their order; -1 for a wrong thing.
    int wantedIndex = -1;
    Thing* thing = nullptr;
    /// Its box on the shelf.
    Rect onShelf;
  };
  struct Flight {
    Copy* copy = nullptr;
    /// -1 while it sparkles, before it sets off.
    int ticks = -1;
    Point from;
    Point to;
    float scaleX = 1;
    float scaleY = 1;
    /// It set off while the shelf slid, and so only narrows where it stands.
    bool narrowsOnly = false;
  };

  void setOutShelf();
  void setOutTrolley();
  void setOutList();
  void setOutButtons();
  void slide(bool towardsNext);
  /// Moves the shelf along behind its window.
  void moveShelfTo(Point at);
  void pickRight(Copy& copy, Point at);
  void pickWrong(Copy& copy, Point at);
  /// Called at the end of the sparkle: the picked copy sets off for the trolley.
  void getCorrectPlaying();
  void fly();
  void land(Copy& copy);
  void endHunt();
  /// Whether a sparkle, a puff, a pop-up or a flight is under way.
  bool picking() const;
  bool shows(const Copy& copy, ShelfView view) const;
  Point shelfAt(ShelfView view) const { return layout_.views.at(static_cast<size_t>(view)); }
  Copy* copyCalled(const std::string& name);
  void followLink(const std::string& pressed) const;
  void dimArrows();

  ShelfHuntLayout layout_;
  stage::Clip& shelf_;
  std::vector<Copy> copies_;
  std::vector<Node*> trolleyPictures_;
  std::vector<stage::Clip*> foundMarks_;
  stage::Clip* sparkle_ = nullptr;
  stage::Clip* missPuff_ = nullptr;
  stage::Clip* popUp_ = nullptr;
  stage::Text* scoreText_ = nullptr;
  std::optional<Flight> flight_;
  int wantedKinds_ = 0;
  int points_ = 0;
  int found_ = 0;
  bool penalty_ = false;
  int secondsAtTickStart_ = 0;
  int endTicks_ = 0;
  bool ended_ = false;
};

}  // namespace kitchen
