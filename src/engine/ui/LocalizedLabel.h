#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/services/Localization.h"

namespace engine {

// Keeps the label on its object showing a term in the current language: set
// when it becomes active and again whenever the language or the table
// changes. The hook, when given, has the last word on the text.
class LocalizedLabel : public Component {
 public:
  LocalizedLabel() = default;
  explicit LocalizedLabel(std::string term, Localization::TranslationHook hook = {})
      : m_Term(std::move(term)), m_Hook(std::move(hook)) {}

  const std::string& term() const { return m_Term; }
  void setTerm(std::string term);
  void setHook(Localization::TranslationHook hook);

  // Translates again now.
  void refresh();

 protected:
  void onEnable() override { refresh(); }
  void onLateUpdate() override;

 private:
  std::string m_Term;
  Localization::TranslationHook m_Hook;
  const Localization* m_TranslatedBy = nullptr;
  unsigned m_TranslatedRevision = 0;
};

}  // namespace engine
