#pragma once

#include "kitchen/game/GameRoot.h"
#include "tools/harness/Rig.h"

/// A host that only remembers what a game asks of it, and mutes the game for a rewarded advert if one is ready.
class RecordingHost final : public stage::Node, public modules::Host {
 public:
  std::vector<std::string> adverts;
  bool rewardReady = false;
  int loadingScreens = 0;
  modules::Game* game = nullptr;

  void showAd(const std::string& kind) override {
    adverts.push_back(kind);
    if (kind == "Reward" && rewardReady) game->setSound(0);
  }
  void createLoadingScreen() override { ++loadingScreens; }
};

/// One visit to a game, without the shell.
class Visit : public harness::Rig {
 public:
  struct HostFlags {
    bool musicOff = false;
    bool active = true;
  };

  Visit() = default;
  explicit Visit(const std::string& gameName) { enter(load(gameName)); }

  RecordingHost& host = root().add<RecordingHost>();

  std::unique_ptr<modules::Game> load(const std::string& gameName) {
    void* entry = files.findInModule(gameName + modules::fileExtension, modules::entryPointName);
    if (!entry) throw std::runtime_error(gameName + " is not built");
    return reinterpret_cast<modules::EntryPoint>(entry)()->create();
  }

  void enter(std::unique_ptr<modules::Game> newGame, HostFlags flags = {.musicOff = false, .active = true}) {
    host._musicOff = flags.musicOff;
    host.GameIsActive = flags.active;
    host.game = &host.add(std::move(newGame));
    host.game->Main();
  }

  kitchen::GameRoot& game() const { return dynamic_cast<kitchen::GameRoot&>(*host.game); }
  stage::Node& screen() const { return *game().children().front(); }
  stage::Point at(const std::string& path) const { return screen().get(path).box().centre(); }
  void click(const std::string& path) { tap(at(path)); }
  int frame(const std::string& path) const { return screen().get<stage::Clip>(path).currentFrame(); }

  std::string fact(const std::string& key) const {
    stage::Report report;
    game().report(report);
    if (const auto* reporter = dynamic_cast<const stage::Reporter*>(&screen())) reporter->report(report);
    return report[key];
  }

  /// The table's volume, in percent, at which this recording plays; -1 if it does not.
  int volume(const std::string& file, float gain = 1) {
    const auto play = audio.channel(file);
    return play ? static_cast<int>(std::lround(play->volume / gain * 100)) : -1;
  }
};
