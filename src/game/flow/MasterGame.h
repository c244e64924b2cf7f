#pragma once

#include "engine/core/Component.h"

namespace game {

// The scene's top-level marker, reachable from anywhere through Instance().
class MasterGame : public engine::Component {
 public:
  static MasterGame* Instance() { return s_Instance; }

 protected:
  void onCreate() override { s_Instance = this; }
  void onDestroy() override {
    if (s_Instance == this) s_Instance = nullptr;
  }

 private:
  static inline MasterGame* s_Instance = nullptr;
};

}  // namespace game
