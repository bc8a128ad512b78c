#pragma once

#include "kitchen/screens/Screen.h"

namespace kitchen {

/// A panel for each level, which is locked, open or finished. A level opens when the one before it is finished.
class LevelMap final : public Screen {
 public:
  explicit LevelMap(GameRoot& game);

 private:
  void addLevel(int number, Point at);
  void pointAt(const Node& button);
};

}  // namespace kitchen
