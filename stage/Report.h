#pragma once

#include <map>
#include <string>

namespace stage {

/// Named facts about what is going on, for tools and tests.
using Report = std::map<std::string, std::string>;

/// Mixed into a node that has such facts to tell. Tools find it by walking the tree; the app never asks.
class Reporter {
 public:
  virtual ~Reporter() = default;

  virtual void report(Report& report) const = 0;
};

}  // namespace stage
