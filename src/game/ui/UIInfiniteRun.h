#pragma once

#include "engine/ui/Label.h"
#include "game/ui/UIGameMode.h"

namespace game {

// The infinite run's screens: its pause page also says how far the wolf got.
class UIInfiniteRun : public UIGameMode {
 public:
  struct Definition {
    UIGameMode::Definition GameMode;
    engine::Ref<engine::Label> TextTerritory;
  };

  explicit UIInfiniteRun(Definition definition)
      : UIGameMode(definition.GameMode), m_Definition(std::move(definition)) {}

  // "Territory N" for the player's wolf now (N is 0 without one).
  static std::string TerritoryText(const engine::World& world);

 protected:
  void OnPausedStart() override;

 private:
  // Its scene's parts (the screens' own are its base's to use).
  Definition m_Definition;
};

}  // namespace game
