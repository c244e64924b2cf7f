#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"

namespace engine {

// What stands behind a label's text (a pill, a card) and takes the text's
// size as the text changes: never far past a short text, never short of a
// long one. It grows from its own pivot: pinned by its centre it stays
// centred on the text; pinned by its left edge it grows to the right,
// keeping what stands at its left (an icon) inside it. With no text to show
// its picture is not drawn.
class TextBacking : public Component {
 public:
  struct Definition {
    // Beyond the text's ends, and above and below its lines.
    Vector2 padding{32, 0};
    // Else the backing keeps its own height.
    bool bFitHeight = false;
  };

  explicit TextBacking(Definition definition) : m_Definition(definition) {}

  // The text to stand behind, made after the backing so that it is drawn
  // over it; fitted at once and then after every frame.
  void fit(Label& text);
  void fitText();

 protected:
  void onLateUpdate() override { fitText(); }

 private:
  Definition m_Definition;
  Ref<Label> m_Text;
};

}  // namespace engine
