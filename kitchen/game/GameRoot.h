#pragma once

#include "kitchen/game/GameRules.h"
#include "module/GameModule.h"
#include "stage/Report.h"

namespace kitchen {

/// What the roots of all games share: the contract with the host, the sound, the progress of a run, and the one screen
/// or level that shows. A shape (Shapes.h) adds the order in which they come. It lives for one visit.
class GameRoot : public modules::Game, public stage::Reporter {
 public:
  void Main() final;
  void clearGraphics() final;
  void resetAll() final { snd_.reset(); }
  void setSound(int on) final;

  const GameRules& rules() const { return rules_; }
  const Progress& progress() const { return progress_; }
  GameSound& snd() { return snd_; }
  int maxLevel() const { return static_cast<int>(rules_.levels.size()); }

  // What the screens' buttons do.

  void createWelcome();
  void createRecipe();
  /// The title screen's Play.
  virtual void startGame() = 0;
  /// After a rewarded advert, starts the level that follows this one, or the final screen if none does.
  void nextLevel(int after);
  bool hasHost() const { return host() != nullptr; }
  void backToBook();
  void toggleSound(bool off);

  void report(stage::Report& report) const override;

 protected:
  explicit GameRoot(GameRules rules);

  /// Stores a level's result and grades it.
  virtual void store(const LevelResult& result, const LevelRules& levelRules);
  /// Shows what follows a level whose result has been stored.
  virtual void createLevelUp() = 0;

  void showAd(const std::string& kind);
  void resetScore();
  void startLevel(int number);
  void createYouWin();
  /// Drops what shows, and shows this instead.
  void addNewChild(std::unique_ptr<Node> screen);

  Progress progress_;

 private:
  void dropScreen();

  GameRules rules_;
  GameSound snd_;
  Ref<Node> screen_;
  Ref<Node> level_;
  int resultsStored_ = 0;
  LevelResult lastResult_;
};

}  // namespace kitchen
