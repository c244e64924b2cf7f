/*
 * Puts a term's translation into the Label on the same object and remembers which service and
 * revision it came from. Late updates compare that pair with the current one and translate again
 * only on a difference.
 */
#include "engine/ui/LocalizedLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"

namespace engine {

void LocalizedLabel::setTerm(std::string term) {
  m_Term = std::move(term);
  refresh();
}

void LocalizedLabel::setHook(Localization::TranslationHook hook) {
  m_Hook = std::move(hook);
  refresh();
}

void LocalizedLabel::refresh() {
  Label* label = getComponent<Label>();
  if (!label) return;
  const Localization* localization = world().service<Localization>();
  m_TranslatedBy = localization;
  m_TranslatedRevision = localization ? localization->revision() : 0;
  // Without a localization service the term itself is shown, and the hook still runs on it.
  std::string text = localization ? localization->translate(m_Term) : m_Term;
  if (m_Hook) m_Hook(m_Term, text);
  label->setText(std::move(text));
}

void LocalizedLabel::onLateUpdate() {
  const Localization* localization = world().service<Localization>();
  const unsigned revision = localization ? localization->revision() : 0;
  if (localization != m_TranslatedBy || revision != m_TranslatedRevision) refresh();
}

}  // namespace engine
