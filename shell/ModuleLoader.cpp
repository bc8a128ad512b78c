/*
 * Fetches a game's entry from its module file, checks it and keeps it by name, so that later
 * requests go straight to its create function. A refused entry leads to a warning and a null game,
 * which the caller has to handle.
 */
#include "shell/ModuleLoader.h"

#include <algorithm>
#include <array>

#include "stage/Stage.h"

namespace shell {
namespace {

// Each name is also the module's file name without its extension, and the className that its entry
// must give.
constexpr std::array gamelist{
    "BananaCake",     "CandyCake",        "Cupcakes",      "DarkChocolateCake",
    "EasterNestCake", "LemonCake",        "MeatloafCake",  "ZadezudIzoDireRire",
    "OreoCheeseCake", "RedVelvetCupcake", "ShamrockCake",  "AppleCake",
    "StrawberryCake", "BlueberryMuffins", "Brownies",      "ChocolatePeanutButterCake",
    "FlowerCupcakes", "KiteCake",         "PizzaCupcakes", "VedazadEdizorIrur",
};

/// The files say why they cannot give the entry point; what is wrong with the entry is said here.
const modules::Entry* readEntry(const std::string& classname) {
  const stage::Services& services = stage::current().services();
  const std::string file = classname + modules::fileExtension;
  void* symbol = services.files.findInModule(file, modules::entryPointName);
  const modules::Entry* entry = symbol ? reinterpret_cast<modules::EntryPoint>(symbol)() : nullptr;
  const auto refuse = [&](const std::string& problem) -> const modules::Entry* {
    services.device.warn("The module " + file + " " + problem);
    return nullptr;
  };
  if (!symbol) return nullptr;
  if (!entry) return refuse("gives no game");
  // The version comes first: nothing else in an entry of another version can be trusted.
  if (entry->version != modules::version) {
    return refuse("is of version " + std::to_string(entry->version) + ", not " + std::to_string(modules::version));
  }
  // A std::string cannot be made from a null pointer, so a missing name becomes an empty one,
  // which then fails the comparison.
  const std::string game = entry->className ? entry->className : "";
  if (game != classname) return refuse("holds the game " + (game.empty() ? "of no name" : game));
  return entry;
}

}  // namespace

bool isGame(const std::string& name) { return std::ranges::find(gamelist, name) != gamelist.end(); }

void ModuleLoader::loadGameModule(const std::string& classname, const Completion& complete) {
  if (const auto known = loaded_.find(classname); known != loaded_.end()) return complete(known->second->create());
  // The name and the callback are captured by copy, since the caller's references may have ended
  // when this runs.
  stage::current().clock().later(*this, [this, classname, complete] {
    const modules::Entry* entry = readEntry(classname);
    // Only accepted entries are kept, so a module that failed is read again at the next request.
    if (entry) loaded_[classname] = entry;
    complete(entry ? entry->create() : nullptr);
  });
}

}  // namespace shell
