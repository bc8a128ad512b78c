#pragma once

#include <optional>
#include <random>

#include "kitchen/shop/ShopLayout.h"

namespace kitchen {

/// The one who orders in a shop without a list: they ask for each wanted thing once, in a random order, by showing
/// it in a speech bubble, and after each hand-over say thank you and put the thing away in its slot.
class Customer final : public Node {
 public:
  /// The seed of every later customer's order, so that a test can replay one; unset, each draws its own.
  static void seedOrders(std::optional<unsigned> seed);

  Customer(const ShopCustomer& rules, std::vector<const ShopItem*> orders);

  /// The thing asked for, drawn and not yet handed over (its bubble may not be open yet).
  const ShopItem* order() const { return order_; }
  bool bubbleOpen() const { return order_ && bubble_.visible; }
  /// Whether a hand-over at this point, of that thing, is taken.
  bool takes(const std::string& item, Point at) const;
  /// Takes the thing asked for, which then goes into `slot`.
  void receive(Node& slot);
  /// Each tick of the shop.
  void tick();
  /// Whether the last thing is put away.
  bool done() const { return done_; }
  const ShopCustomer& rules() const { return rules_; }
  /// Every order in the order they are asked for, for the tests.
  const std::vector<const ShopItem*>& asked() const { return asked_; }

 private:
  enum class Phase { drawing, opening, asking, speaking, puttingAway };

  void draw();
  void openBubble();

  ShopCustomer rules_;
  std::vector<const ShopItem*> left_;
  std::vector<const ShopItem*> asked_;
  std::mt19937 random_;
  Thing& body_;
  Node& bubble_;
  Node* held_ = nullptr;
  Node* slot_ = nullptr;
  const ShopItem* order_ = nullptr;
  Phase phase_ = Phase::drawing;
  int ticks_ = 0;
  bool done_ = false;
};

}  // namespace kitchen
