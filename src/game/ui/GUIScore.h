#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

// The run's read-out on the HUD: the score, and in the timed run the seconds
// left beside a timer picture. The infinite run has no clock: the timer and
// its seconds carry a GUIDeactivateOnFreeRun, and go there.
class GUIScore : public engine::Component {
 public:
  struct Definition {
    engine::Ref<engine::Label> GUITextScore;
    engine::Ref<engine::Label> GUITextTime;
  };

  explicit GUIScore(Definition definition);

 protected:
  void onUpdate() override;

 private:
  void ShowTimeLeft(float seconds) const;
  void ShowScore() const;

  // The scene's labels, kept whole.
  Definition m_Definition;
};

}  // namespace game
