#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/JsonRecord.h"
#include "engine/services/OnlineGameService.h"
#include "engine/ui/Label.h"
#include "game/flow/GameModeManager.h"
#include "game/modes/GMInfiniteRun.h"
#include "game/modes/GMTimeRun.h"
#include "game/modes/GMTuto.h"
#include "game/online/GameAchievementManager.h"
#include "game/prompts/GUIPromptTemplate.h"
#include "game/support/GameFixture.h"

namespace objectives_test {

using game::EGameAchievement;
using game::EGameAchievementState;
using E = game::EGameAchievement;

// A game mode of the given kind whose player has no wolf: the objectives only
// need to know which mode is current.
template <class Mode>
class WithoutWolf : public Mode {
 public:
  using Mode::Mode;
  void SpawnPlayer() override {}
};

using TimedRun = WithoutWolf<game::GMTimeRun>;
using TutorialRun = WithoutWolf<game::GMTuto>;
using InfiniteRun = WithoutWolf<game::GMInfiniteRun>;

// The online game service of a signed-in player, writing down every report.
class SignedInService : public engine::OnlineGameService {
 public:
  struct Report {
    std::string id;
    double percent = 0;
    bool operator==(const Report&) const = default;
  };

  bool isSignedIn() const override { return true; }
  void authenticate(Completion onDone) override { answer(onDone); }
  void signOut() override {}
  void reportAchievementProgress(std::string_view id, double percent, Completion onDone) override {
    reports.push_back({std::string(id), percent});
    answer(onDone);
  }
  void reportScore(std::string_view, long long, Completion onDone) override { answer(onDone); }

  std::vector<Report> reports;

 private:
  static void answer(const Completion& onDone) {
    if (onDone) onDone(true);
  }
};

// A stored record at the given objectives' version with the given active
// objectives.
inline game::AppData RecordWith(std::vector<game::ActiveAchievementData> active, int version = 26) {
  game::AppData record;
  record.Achievement.Version = version;
  record.Achievement.ActiveAchievements = std::move(active);
  return record;
}

// The start-up scene of a game whose player had the given objectives stored,
// with the game's texts, a prompt service and no game scene: tests make the
// mode of their choice current.
class ObjectivesTest : public ::testing::Test {
 protected:

  // Launches as far as the start-up scene, from a stored record or as a new
  // player. The first game scene is never opened.
  void Launch(const game::AppData* stored = nullptr) {
    if (stored) game.storeRecord(engine::toJson(*stored));
    game.engine().scenes().loadSceneNow(game::SceneNames::Startup);
    game::GameModeManager::Singleton(game.world())->setEnabled(false);
    game::BuildGUIPrompt(game.world());
  }
  void Launch(const game::AppData& stored) { Launch(&stored); }

  // Makes a mode of the given kind current, as its scene would: a new run
  // begins waiting for the player.
  template <class Mode, class Definition>
  Mode& StartRun(Definition definition) {
    Mode& mode = game.world().createObject("Mode").template addComponent<Mode>(std::move(definition));
    game::GameModeManager::Singleton(game.world())->CurrentGameMode(&mode);
    return mode;
  }
  // A timed run, coached by the in-game tutorial or not.
  TimedRun& StartTimedRun(bool bCoached = false) {
    Data().Tuto.bShowInGameTuto = bCoached;
    return StartRun<TimedRun>(game::GMTimeRun::Definition{});
  }

  game::GameAchievementManager& Objectives() { return *game::GameAchievementManager::Instance(game.world()); }
  game::AppData& Data() { return game::App::Singleton(game.world())->Data(); }

  std::vector<EGameAchievement> ActiveNames() {
    std::vector<EGameAchievement> names;
    for (const auto& entry : Data().Achievement.ActiveAchievements) names.push_back(entry.Achievement);
    return names;
  }
  std::vector<bool> ActiveDoneFlags() {
    std::vector<bool> flags;
    for (const auto& entry : Data().Achievement.ActiveAchievements) flags.push_back(entry.bUnlocked);
    return flags;
  }
  EGameAchievementState StateOf(EGameAchievement name) { return Objectives().Find(name)->State(); }

  void Report(EGameAchievement name, int times = 1) {
    for (int i = 0; i < times; ++i) Objectives().Unlock(name);
  }
  // Every objective of the current level done, as a run would.
  void CompleteLevel() {
    for (EGameAchievement name : ActiveNames()) Report(name, Objectives().Find(name)->NbSteps());
  }

  // The "Objective" analytics events sent, by their "id".
  std::vector<int> ObjectiveEvents() {
    std::vector<int> ids;
    for (const engine::AnalyticsEvent& event : game.analytics().keptEvents()) {
      if (event.name == "Objective") ids.push_back(std::get<int>(event.values.at(0).second));
    }
    return ids;
  }
  // The texts shown as top-right prompts now.
  std::vector<std::string> TopRightPrompts() {
    std::vector<std::string> texts;
    for (engine::GameObject* prompt : game.world().findObject("PromptTopRight")->children()) {
      const auto* label = prompt->getComponentInChildren<engine::Label>();
      if (label && label->enabled()) texts.push_back(label->text());
    }
    return texts;
  }

  game_test::GameFixture game;
};

}  // namespace objectives_test
