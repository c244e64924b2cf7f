#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace game {

class GUITutoPage;

// In the tutorial, the first crash (a landing on a rise) opens the help page,
// which shows how the wolf is ridden; putting it away brings the taunt.
class TutoHelpOnCrash : public engine::Component {
 public:
  struct Definition {
    engine::Ref<GUITutoPage> Page;
    std::string TauntTerm;  // the taunt's localized term
  };

  explicit TutoHelpOnCrash(Definition definition) : m_Definition(std::move(definition)) {}

 protected:
  void onUpdate() override;

 private:
  Definition m_Definition;
  bool m_bShown = false;
};

}  // namespace game
