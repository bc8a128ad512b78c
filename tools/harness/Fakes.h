#pragma once

#include <map>
#include <set>

#include "platform/AppFolder.h"
#include "platform/Settings.h"
#include "stage/services/Services.h"

/// Services that record what is asked of them, and do nothing to the machine.
namespace harness {

/// The real files of the app's folder. Each image is checked only once in a process.
class CachedFiles final : public platform::AppFolder {
 public:
  using AppFolder::AppFolder;

  /// Paths, as the app asks for them, that are to fail as if the file were not there.
  std::set<std::string> missing;
  /// Module files and pictures, as the app asks for them, and the files to read in their place.
  std::map<std::string, std::string> substitutes;

  stage::TextFile readText(const std::string& path) override;
  std::shared_ptr<const stage::Image> readImage(const std::string& path) override;
  void* findInModule(const std::string& file, const std::string& symbol) override;
};

class MemoryStore final : public stage::Store {
 public:
  std::optional<std::string> read(const std::string& store, const std::string& key) override;
  void write(const std::string& store, const std::string& key, const std::string& value) override;

 private:
  std::map<std::pair<std::string, std::string>, std::string> values_;
};

/// Knows the addresses of the real settings.xml.
class FakeLinks final : public stage::Links {
 public:
  explicit FakeLinks(platform::Settings settings) : settings_(std::move(settings)) {}

  std::vector<std::string> opened;

  std::string address(const std::string& link) override { return settings_.address(link); }
  void open(const std::string& address) override { opened.push_back(address); }

 private:
  platform::Settings settings_;
};

class FakeShareSheet final : public stage::ShareSheet {
 public:
  /// The texts of each share.
  std::vector<std::vector<std::string>> shared;

  void share(const std::vector<std::string>& texts) override { shared.push_back(texts); }
};

class FakeAdverts final : public stage::Adverts {
 public:
  enum class Outcome { granted, declined, unavailable };

  /// None is ready at first.
  std::set<stage::Advert> readyKinds;
  /// "Banner", "Interstitial" or "Reward": each time that the app asked whether one is ready, and that it showed one.
  std::vector<std::string> asked;
  std::vector<std::string> shown;
  bool bannerShowing = false;

  bool rewardShowing() const { return reward_.has_value(); }
  /// Ends the rewarded advert that is showing, if one is.
  void deliver(Outcome outcome);

  bool ready(stage::Advert kind) override;
  void showBanner() override;
  void hideBanner() override { bannerShowing = false; }
  void showInterstitial() override;
  void showReward(stage::RewardOutcomes outcomes) override;

 private:
  std::optional<stage::RewardOutcomes> reward_;
};

class FakeDevice final : public stage::Device {
 public:
  std::string processor = "x86";
  std::map<std::string, std::string> parameters;
  bool keptAwake = false;
  bool exited = false;
  std::vector<std::string> warnings;

  std::string architecture() override { return processor; }
  void keepAwake() override { keptAwake = true; }
  void exit() override { exited = true; }
  std::string parameter(const std::string& name) override { return parameters[name]; }
  void warn(const std::string& message) override { warnings.push_back(message); }
};

}  // namespace harness
