#include "game/ui/pages/UIBlur.h"

#include <algorithm>

namespace game {

void UIBlur::onCreate() {
  m_Effect = world().findComponent<engine::BlurBehind>();
  if (engine::BlurBehind* effect = m_Effect.get()) effect->setOn(s_NbBlurObjectsEnabled != 0);
}

void UIBlur::onEnable() {
  ++s_NbBlurObjectsEnabled;
  if (engine::BlurBehind* effect = m_Effect.get(); effect && s_NbBlurObjectsEnabled == 1) effect->setOn(true);
}

void UIBlur::onDisable() {
  if (engine::BlurBehind* effect = m_Effect.get(); effect && s_NbBlurObjectsEnabled == 1) effect->setOn(false);
  s_NbBlurObjectsEnabled = std::max(0, s_NbBlurObjectsEnabled - 1);
}

}  // namespace game
