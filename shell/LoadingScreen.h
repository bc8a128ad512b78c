#pragma once

#include "stage/Clip.h"

namespace shell {

/// A whisk that beats a bowl of batter. It covers the view, and so takes the pointer.
class LoadingScreen final : public stage::Clip {
 public:
  LoadingScreen();
};

}  // namespace shell
