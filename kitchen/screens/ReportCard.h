#pragma once

#include "kitchen/screens/Screen.h"

namespace kitchen {

/// Sums up the shop: its points, a grade, and a bar that fills with the stars earned.
class ReportCard final : public Screen {
 public:
  ReportCard(GameRoot& game, Action cook);
};

}  // namespace kitchen
