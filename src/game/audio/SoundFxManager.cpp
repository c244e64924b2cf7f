/*
 * Sends the interface's sounds through one gate, PlayFx, which drops them while effects are off,
 * the clip is unset or the pool yields no player.
 */
#include "game/audio/SoundFxManager.h"

#include "engine/ui/Button.h"
#include "game/audio/SoundFx.h"
#include "game/common/PoolObjectBank.h"

namespace game {

void SoundFxManager::onCreate() {
  world().services().provide(*this);
  m_PoolSoundFx = getComponent<PoolObjectBank>();
  // Every button of the interface, and so every tab, clicks through here.
  engine::Button::setPressSound(world(), [self = engine::Ref<SoundFxManager>(this)] {
    if (SoundFxManager* effects = self.get()) effects->PlayButtonFx();
  });
}

void SoundFxManager::onDestroy() {
  // Only the manager in service clears the shared press sound; another instance leaves both alone.
  if (Singleton(world()) != this) return;
  world().services().withdraw(*this);
  engine::Button::setPressSound(world(), {});
}

void SoundFxManager::PlayFx(const SoundClip& clip, float pitchVariation) {
  if (!GameMusic::IsAudioEffectOn(world()) || !clip) return;
  PoolObjectBank* pool = m_PoolSoundFx.get();
  auto* player = pool ? dynamic_cast<SoundFx*>(pool->GetPoolObject()) : nullptr;
  // A variation of 0.15 gives a pitch from 0.85 to 1.15, and 0 leaves it at 1.
  if (player) player->Play(clip, 1 + m_Random.range(-pitchVariation, pitchVariation));
}

void SoundFxManager::PlayButtonFx() {
  if (m_Definition.ButtonClips.empty()) return;
  PlayFx(m_Random.pick(m_Definition.ButtonClips), kButtonPitchVariation);
}

void SoundFxManager::PlayLevelUpFx() { PlayFx(m_Definition.LevelUpClip, 0); }

}  // namespace game
