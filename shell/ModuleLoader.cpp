#include "shell/ModuleLoader.h"

#include <algorithm>
#include <array>

#include "stage/Stage.h"

namespace shell {
namespace {

constexpr std::array gamelist{
    "BananaCake",     "CandyCake",        "Cupcakes",      "DarkChocolateCake",
    "EasterNestCake", "LemonCake",        "MeatloafCake",  "ZadezudIzoDireRire",
    "OreoCheeseCake", "RedVelvetCupcake", "ShamrockCake",  "AppleCake",
    "StrawberryCake", "BlueberryMuffins", "Brownies",      "ChocolatePeanutButterCake",
    "FlowerCupcakes", "KiteCake",         "PizzaCupcakes", "VedazadEdizorIrur",
};

const modules::Entry* readEntry(const std::string& classname) {
  stage::Files& files = stage::current().services().files;
  void* symbol = files.findInModule(classname + modules::fileExtension, modules::entryPointName);
  const modules::Entry* entry = symbol ? reinterpret_cast<modules::EntryPoint>(symbol)() : nullptr;
  // The version comes first: nothing else in an entry of another version can be trusted.
  return entry && entry->version == modules::version && entry->className == classname ? entry : nullptr;
}

}  // namespace

bool isGame(const std::string& name) { return std::ranges::find(gamelist, name) != gamelist.end(); }

void ModuleLoader::loadGameModule(const std::string& classname, const Completion& complete) {
  if (const auto known = loaded_.find(classname); known != loaded_.end()) return complete(known->second->create());
  stage::current().clock().later(*this, [this, classname, complete] {
    const modules::Entry* entry = readEntry(classname);
    if (entry) loaded_[classname] = entry;
    complete(entry ? entry->create() : nullptr);
  });
}

}  // namespace shell
