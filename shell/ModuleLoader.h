#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "module/GameModule.h"

namespace shell {

/// Whether this is the name of one of the twenty games. No other module is ever loaded.
bool isGame(const std::string& name);

/// Makes a game's root object from its module file, which is read once in a run.
class ModuleLoader final : public stage::Owner {
 public:
  /// Gets null if the file is missing, damaged, of another version or another game's.
  using Completion = std::function<void(std::unique_ptr<modules::Game>)>;

  /// Completes at once for a module that was loaded before, and otherwise as a later event.
  void loadGameModule(const std::string& classname, const Completion& complete);

 private:
  std::map<std::string, const modules::Entry*> loaded_;
};

}  // namespace shell
