#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/common/ProceduralParams.h"
#include "game/runner/ShuttleAIController.h"
#include "game/scenery/BackgroundParam.h"
#include "game/view/GameCamera.h"

namespace engine {
class AudioSource;
class Material;
}  // namespace engine

namespace game {

class ChangeMaterialColor;
class RotatingElement;
class Slope;
struct SlopeParams;

// The owner of the scenery's colours, one per game scene. Each territory has
// its palette (its primary and secondary colours and its palette kind, from
// its SlopeParams); the background turns it into the colours of the sky, of
// the two background hill lines and the glows above them, of the glow above
// the main hills and of the dust (BackgroundPalette.h). Every one of them is
// a shared material, so whatever is drawn with it changes at once.
//
// When the player's wolf crosses into a new territory the background plays
// its change: the wolves of the pack sink into their hills, the tilting
// scenery turns away one piece after the other, everything is recoloured (a
// one-second blend), the scenery comes back, and only then does the run count
// the territory, with the chime of a new territory (the sound source on its
// object); the pack rises again a second later. At scene start the same
// change, without its waits and silent, makes the run's first territory.
class Background : public engine::Component, public OnChangeBackgroundReceiver, public OnAIWolfReceiver {
 public:
  // The pack has sunk: the tilting scenery turns away, then the scenery stays
  // empty this long before it is recoloured.
  static constexpr float kSecondsBeforeNewBackground = 1.3f;
  // And this long after, before the tilting scenery comes back.
  static constexpr float kSecondsBeforeShowing = 0.5f;
  // The pack rises this long after the territory is counted.
  static constexpr float kSecondsBeforeWolvesShow = 1;

  // What the background colours, from the scene.
  struct Definition {
    engine::Ref<Slope> SlopeDark;   // the nearer background hill line
    engine::Ref<Slope> SlopeLight;  // the farther one
    // The sky's blend, which the camera's clear colour follows, and the
    // blend of the material of the glow above the main hills.
    engine::Ref<ChangeMaterialColor> SkyChangeMaterialColor;
    engine::Ref<ChangeMaterialColor> LightDarkChangeMaterialColor;
    ProceduralParamsSet Palettes = kGameSceneProceduralParams;
    DustSettings Dust;
  };

  Background() = default;
  explicit Background(Definition definition);

  // The background of the world's scene, or nullptr.
  static Background* Instance(const engine::World& world) { return world.service<Background>(); }

  // False until the first territory's colours are in place.
  bool bReady() const { return m_bReady; }
  // From the request of a change until the new territory is counted; the
  // timed run does not end meanwhile.
  bool IsChanging() const { return m_bChanging; }
  const BackgroundParam& backgroundParam() const { return m_BackgroundParam; }
  // What the scene gave it to colour.
  const Definition& Colours() const { return m_Definition; }
  const ProceduralParamsSet& Palettes() const { return m_Definition.Palettes; }
  const std::vector<engine::Ref<RotatingElement>>& RotatingElements() const { return m_RotatingElements; }

  // The territory shown by the next change.
  const std::shared_ptr<const SlopeParams>& NextSlopeParam() const { return m_NextSlopeParam; }
  void NextSlopeParam(std::shared_ptr<const SlopeParams> params) { m_NextSlopeParam = std::move(params); }

  // The computer-driven wolves running now; each joins as it starts and
  // leaves as it goes.
  const std::vector<engine::Ref<ShuttleAIController>>& WolfAIArray() const { return m_WolfAIArray; }
  void OnAIWolfStart(ShuttleAIController& wolf) override;
  void OnAIWolfDestroyed(ShuttleAIController& wolf) override;

  // Shows NextSlopeParam (the main slope's current territory when none was
  // given): at once within the call, or through the timed change. A change
  // asked for while another runs is not refused; both run.
  void ChangeBackground(bool bImmediate);
  // Recolours everything for NextSlopeParam: the background hills, their
  // glows and the dust, at once or blended over a second; the sky's and the
  // main glow's colours are kept for ShowBackground. A type that is not a
  // palette kind leaves every colour as it was. Then the trees of the
  // background hills take their hills' colour, the hills their look, and the
  // background is ready.
  void SetNewBackground(bool bImmediate);
  // The camera passes on a change asked of it.
  void OnChangeBackground(bool bImmediate) override { ChangeBackground(bImmediate); }

 protected:
  void onCreate() override { world().services().provide(*this); }
  // The main slope holds its first keypoint by now: its territory is the first.
  void onStart() override;
  void onDestroy() override;

 private:
  engine::Routine ChangeSequence();
  engine::Routine ShowBackground(bool bImmediate);
  // The blend of each material of the background hills, made once.
  void MakeHillBlends();
  ChangeMaterialColor* BlendOf(const std::shared_ptr<engine::Material>& material) const;
  void Blend(const std::shared_ptr<engine::Material>& material, engine::Color color, bool bImmediate) const;
  void RecolourHills(const Slope* slope, engine::Color body, engine::Color glow, bool bImmediate) const;
  void ColourTrees(Slope* slope, std::optional<engine::Color> body) const;
  // The new territory is in place: the run counts it, with its chime.
  void CountNewTerritory();


  Definition m_Definition;
  bool m_bReady = false;
  bool m_bChanging = false;
  std::vector<engine::Ref<RotatingElement>> m_RotatingElements;
  std::vector<engine::Ref<ShuttleAIController>> m_WolfAIArray;
  BackgroundParam m_BackgroundParam;
  std::vector<engine::Ref<ChangeMaterialColor>> m_HillBlends;
  std::shared_ptr<const SlopeParams> m_NextSlopeParam;
  engine::Ref<engine::AudioSource> m_LevelChangeAudioFx;
};

}  // namespace game
