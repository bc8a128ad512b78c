#pragma once

#include "kitchen/actions/Step.h"

namespace kitchen {

/// A stop at which figures are keyed on a panel, one key after another. Only the key of the next figure answers: any
/// other key, and a key pressed again out of turn, changes nothing. Each key plays the row's motion on itself, and
/// the last one moves the level on.
///
///     row<Keying>(260, "ovenButton", "25").hint(16, "Set the oven to 25").then(keyIn());
class Keying final : public Row<Keying> {
 public:
  /// The keys are the panel's parts named after their digits, "zero" to "nine".
  Keying(Level& level, int frame, const std::string& panel, std::string figures);

  void arm() override;
  void onPress(const stage::PointerEvent& event) override;
  /// The next key alone.
  Offer offer() const override;
  HintPicture hintPicture() const override;

 private:
  Offer::Gesture gesture() const override { return Offer::Gesture::tap; }
  /// The target that keys the next figure.
  size_t nextKey() const;

  std::string figures_;
  size_t keyed_ = 0;
};

}  // namespace kitchen
