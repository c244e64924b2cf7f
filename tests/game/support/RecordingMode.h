#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/flow/GameMode.h"

namespace game_test {

// A game mode that writes down each hook the state machine calls, in order,
// and runs the base behaviour of each. A test may hang extra work on a hook.
class RecordingMode : public game::GameMode {
 public:
  std::vector<std::string> hooks;
  std::function<void(RecordingMode&, const std::string& hook)> onHook;

  std::string GetModeName() const override { return "Recording"; }

 protected:
  void OnWaitingStart() override {
    GameMode::OnWaitingStart();
    record("OnWaitingStart");
  }
  void OnWaitingUpdate() override {
    GameMode::OnWaitingUpdate();
    record("OnWaitingUpdate");
  }
  void OnWaitingEnd() override {
    GameMode::OnWaitingEnd();
    record("OnWaitingEnd");
  }
  void OnRunningStart() override {
    GameMode::OnRunningStart();
    record("OnRunningStart");
  }
  void OnRunningUpdate() override {
    GameMode::OnRunningUpdate();
    record("OnRunningUpdate");
  }
  void OnRunningEnd() override {
    GameMode::OnRunningEnd();
    record("OnRunningEnd");
  }
  void OnOverStart() override {
    GameMode::OnOverStart();
    record("OnOverStart");
  }
  void OnOverUpdate() override {
    GameMode::OnOverUpdate();
    record("OnOverUpdate");
  }
  void OnOverEnd() override {
    GameMode::OnOverEnd();
    record("OnOverEnd");
  }

 private:
  void record(const std::string& hook) {
    hooks.push_back(hook);
    if (onHook) onHook(*this, hook);
  }
};

}  // namespace game_test
