/*
 * Answers the app's requests and keeps a record of them in memory. CachedFiles looks in `missing`,
 * then in `substitutes`, and only then reads the file that was asked for. The adverts are lists of
 * names, plus the outcomes of a rewarded one, held from showReward() until deliver().
 */
#include "tools/harness/Fakes.h"

#include <array>

#include "stage/Stage.h"

namespace harness {
namespace {

std::string nameOf(stage::Advert kind) {
  // The names have to stand in the order of the enum's values; at() throws for a value past the
  // third.
  return std::array{"Banner", "Interstitial", "Reward"}.at(static_cast<size_t>(kind));
}

}  // namespace

stage::TextFile CachedFiles::readText(const std::string& path) {
  return missing.contains(path) ? stage::TextFile{.problem = " cannot be read"} : AppFolder::readText(path);
}

std::shared_ptr<const stage::Image> CachedFiles::readImage(const std::string& path) {
  if (missing.contains(path)) return nullptr;
  if (const auto substitute = substitutes.find(path); substitute != substitutes.end()) {
    // Not kept in `known`, so a substitute never takes the place of the real picture in the cache.
    return AppFolder::readImage(substitute->second);
  }
  // A test's own files, which it names in full, may change from one test to the next.
  if (std::filesystem::path(path).is_absolute()) return AppFolder::readImage(path);
  static std::map<std::string, std::shared_ptr<const stage::Image>> known;
  auto& image = known[path];
  // An empty entry is tried again at the next call, so a failed read is not remembered.
  if (!image) image = AppFolder::readImage(path);
  return image;
}

void* CachedFiles::findInModule(const std::string& file, const std::string& symbol) {
  if (missing.contains(file)) return nullptr;
  return AppFolder::findInModule(substitutes.contains(file) ? substitutes.at(file) : file, symbol);
}

std::optional<std::string> MemoryStore::read(const std::string& store, const std::string& key) {
  const auto found = values_.find({store, key});
  // nullopt means that nothing was written under this pair; a stored empty string comes back as a
  // value.
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void MemoryStore::write(const std::string& store, const std::string& key, const std::string& value) {
  values_[{store, key}] = value;
}

bool FakeAdverts::ready(stage::Advert kind) {
  asked.push_back(nameOf(kind));
  return readyKinds.contains(kind);
}

void FakeAdverts::showBanner() {
  shown.push_back(nameOf(stage::Advert::banner));
  bannerShowing = true;
}

void FakeAdverts::showInterstitial() { shown.push_back(nameOf(stage::Advert::interstitial)); }

void FakeAdverts::showReward(stage::RewardOutcomes outcomes) {
  shown.push_back(nameOf(stage::Advert::reward));
  reward_ = std::move(outcomes);
}

void FakeAdverts::deliver(Outcome outcome) {
  // Taken out before a callback runs, so rewardShowing() is already false there, and a reward that
  // the callback shows is kept for the next deliver().
  const std::optional<stage::RewardOutcomes> reward = std::exchange(reward_, std::nullopt);
  if (!reward) return;
  if (outcome == Outcome::granted) reward->granted("reward", 1);
  if (outcome == Outcome::declined) reward->declined();
  if (outcome == Outcome::unavailable) reward->unavailable();
  // Ends the event, which destroys what the outcome dropped.
  stage::current().advance(0);
}

}  // namespace harness
