#pragma once

#include "kitchen/level/Level.h"
#include "kitchen/shop/ShopLayout.h"

namespace kitchen {

class Customer;
class ShopDoorNode;

/// 5 a second left, but never more than the points less 100, and none for 100 points.
int shopBonus(int points, int secondsLeft);

/// The timed shop that opens a game: behind doors stand the things on the shopping list and things that only look
/// like them. A tap takes one, and a tap on its place on the counter puts it there; a wrong one costs points and is
/// sent back to its shelf by the next tap. It ends a second after the last wanted thing is in its place.
class ShopLevel : public Level {
 public:
  ShopLevel(std::string name, LevelRules rules, ShopLayout layout);

  // What its one step passes on.

  void onDown(const stage::PointerEvent& event);
  void onOver();
  void onEnter();
  Offer shopOffer() const;

  void report(stage::Report& report) const override;
  /// Who orders, in a shop without a list.
  const Customer* customer() const { return customer_; }

 private:
  struct Item {
    const ShopItem* rules = nullptr;
    Thing* onShelf = nullptr;
    /// Null for one that is not wanted.
    Node* slot = nullptr;
    Node* tick = nullptr;
    bool placed = false;
  };
  struct Carry {
    Item* item;
    Ref<Node> copy;
    bool flying = false;
  };

  void setOutShelves();
  void setOutList();
  void doorRule(const std::string& pressed, Point at);
  void closeShelf();
  /// Leaves out of the picture what the doors hide.
  void drawWhatIsInReach();
  void take(Item& item, Point at);
  void place();
  void setTweenValue();
  void onMotionFinish();
  void popUp(const std::string& text, Colour colour, Point at);
  void showLevelUp();
  Item* itemCalled(const std::string& name);
  /// Whether no door hides it.
  bool inReach(const Item& item) const;
  int wantedCount() const;
  void setOutCustomer();
  void onDownWithCustomer(const std::string& pressed, Point at);
  Offer customerOffer() const;
  void setOutLinks();
  void followLink(const std::string& pressed) const;
  /// Shows the pointing hand once a visit, while the first asked-for thing is carried.
  void showHand(bool ordered);
  void hideHand();

  ShopLayout layout_;
  std::vector<Item> items_;
  std::vector<ShopDoorNode*> doors_;
  stage::Text& scoreText;
  std::optional<Carry> carry_;
  Customer* customer_ = nullptr;
  Node* handCursor_ = nullptr;
  bool handShow_ = true;
  int leftAtLastTick_ = 0;
  int gameScore = 0;
  int rthings = 0;
  bool endGame = false;
  int endTicks_ = 0;
};

}  // namespace kitchen
