#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"

namespace game {

// A dark, see-through pill behind a read-out of the HUD, as wide as its
// figures: white digits over white snow, clouds or the brightest sky stay
// readable in every frame, and the pill never runs far past a short number.
// It grows from its own pivot: a pill pinned by its centre stays centred on
// the text, one pinned by its left edge grows to the right, keeping what
// stands at its left (the timer's icon) inside it.
class GUIReadOutBacking : public engine::Component {
 public:
  // Canvas units beyond the text's ends.
  explicit GUIReadOutBacking(float padding) : m_Padding(padding) {}

  // The text to fit, made after the pill so that it is drawn over it; the
  // pill fits it at once and then whenever it changes.
  void Fit(engine::Label& text);
  void FitText();

 protected:
  void onLateUpdate() override { FitText(); }

 private:
  engine::Ref<engine::Label> m_Text;
  float m_Padding;
};

}  // namespace game
