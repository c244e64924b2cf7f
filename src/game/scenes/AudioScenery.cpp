#include "game/scenes/AudioScenery.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/WindGenerator.h"
#include "game/audio/AudioEffect.h"
#include "game/audio/GameSounds.h"
#include "game/audio/SoundFx.h"
#include "game/audio/SoundFxManager.h"
#include "game/common/PoolObjectBank.h"
#include "game/flow/PersistentGameObject.h"
#include "game/runner/AmbientWind.h"

namespace game {
namespace {

engine::AudioSource& AddMusicPlayer(engine::GameObject& parent, const char* name) {
  engine::GameObject& object = parent.world().createObject(name, &parent);
  // Music follows the unscaled clock: nothing the game does to time stops it
  // but the music keeper's own fades.
  return object.addComponent<engine::AudioSource>(engine::AudioSource::Definition{
      .Volume = GameMix::kMusicVolume, .Group = engine::AudioGroup::Music, .Clock = engine::AudioClock::Unscaled});
}

engine::Component& AddAmbientWind(engine::GameObject& parent) {
  engine::GameObject& object = parent.world().createObject("AmbientSound", &parent);
  auto wind = std::make_shared<engine::WindGenerator>();
  auto& source = object.addComponent<engine::ProceduralAudioSource>(engine::ProceduralAudioSource::Definition{
      .Generator = wind, .Volume = GameMix::kAmbientVolume, .Group = engine::AudioGroup::Ambient});
  // Silent until the music keeper starts and reads the ambient switch.
  source.setEnabled(false);
  object.addComponent<AmbientWind>(*wind);
  return source;
}

AudioEffect& MakeAudioEffect(engine::World& world) {
  engine::GameObject& object = world.createObject("AudioEffect");
  object.addComponent<engine::AudioSource>(engine::AudioSource::Definition{.Volume = GameMix::kEffectVolume});
  return object.addComponent<AudioEffect>();
}

engine::GameObject& MakeSoundFxPlayer(engine::World& world) {
  engine::GameObject& object = world.createObject("SoundFx");
  // The interface's sounds: they play while the game is paused.
  object.addComponent<engine::AudioSource>(engine::AudioSource::Definition{
      .Volume = GameMix::kEffectVolume, .Clock = engine::AudioClock::Unscaled});
  object.addComponent<SoundFx>();
  return object;
}

}  // namespace

void buildAudio(engine::World& world) {
  engine::World::CreationBatch batch(world);
  engine::GameObject& musicObject = world.createObject("GameMusic");
  musicObject.addComponent<PersistentGameObject>();
  // The tracks play from their files as they go: none is decoded whole.
  musicObject.addComponent<GameMusic>(GameMusic::Definition{
      .Musics = GameSounds::Musics(),
      .AudioOnUpAsButton = GameSounds::Buttons(),
      .EffectPrefab = MakeAudioEffect,
      .Source1 = &AddMusicPlayer(musicObject, "MusicSource1"),
      .Source2 = &AddMusicPlayer(musicObject, "MusicSource2"),
      .AmbientSound = &AddAmbientWind(musicObject),
  });

  engine::GameObject& effectsObject = world.createObject("SoundFxManager");
  effectsObject.addComponent<PersistentGameObject>();
  // Four players: a click, a level-up and a couple more at once is the most.
  effectsObject.addComponent<PoolObjectBank>(
      PoolObjectBank::Definition{.PoolObjectPrefab = MakeSoundFxPlayer, .PoolSizeOnAwake = 4});
  effectsObject.addComponent<SoundFxManager>(
      SoundFxManager::Definition{.ButtonClips = GameSounds::Buttons(), .LevelUpClip = GameSounds::LevelUp()});
}

}  // namespace game
