#pragma once

#include <stdexcept>

namespace player {

/// The player is stuck, or a level is laid out wrongly. The text says where.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace player
