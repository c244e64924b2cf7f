/*
 * Plays the change of territory as coroutines. ChangeBackground settles which territory comes
 * next, then either recolours and shows it within the call or starts ChangeSequence, which hides
 * the scenery, recolours it and hands over to ShowBackground. SetNewBackground has to run before
 * ShowBackground, since it stores in m_BackgroundParam the sky and main glow colours that
 * ShowBackground blends to. The hills' materials are recoloured through the blends that onStart
 * makes.
 */
#include "game/scenery/Background.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/audio/EffectSound.h"
#include "game/audio/GameMusic.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/scenery/BackgroundPalette.h"
#include "game/scenery/ChangeMaterialColor.h"
#include "game/scenery/RotatingElement.h"
#include "game/spawning/Spawner_Tree.h"
#include "game/terrain/Slope.h"

namespace game {

Background::Background(Definition definition) : m_Definition(std::move(definition)) {
  // Read from m_Definition because the parameter has already been moved from.
  m_BackgroundParam.m_DustSettings = m_Definition.Dust;
}

void Background::onDestroy() {
  world().services().withdraw(*this);
}

void Background::onStart() {
  m_LevelChangeAudioFx = getComponent<engine::AudioSource>();
  std::vector<RotatingElement*> elements;
  gameObject().collectComponentsInChildren(elements);
  m_RotatingElements.assign(elements.begin(), elements.end());
  // The blends have to exist before the first change: Blend skips a material that has none, so the
  // hills would keep their old colours.
  MakeHillBlends();
  const Slope* mainSlope = Slope::InstanceMainSlope(world());
  if (mainSlope && !mainSlope->Keypoints().empty()) m_NextSlopeParam = mainSlope->Keypoints().front().slopeParams;
  ChangeBackground(true);
}

// --- The pack ---

void Background::OnAIWolfStart(ShuttleAIController& wolf) { m_WolfAIArray.emplace_back(&wolf); }

void Background::OnAIWolfDestroyed(ShuttleAIController& wolf) {
  // Erases every entry equal to this wolf, and does nothing when it is not listed.
  std::erase(m_WolfAIArray, engine::Ref<ShuttleAIController>(&wolf));
}

// --- The change ---

void Background::ChangeBackground(bool bImmediate) {
  m_bChanging = true;
  if (!m_NextSlopeParam) {
    if (const Slope* mainSlope = Slope::InstanceMainSlope(world())) {
      m_NextSlopeParam = std::make_shared<const SlopeParams>(mainSlope->GetSlopeParams());
    }
  }
  if (bImmediate) {
    SetNewBackground(true);
    // An immediate show meets no wait, so the territory is counted and m_bChanging is false again
    // before this call returns.
    startRoutine(ShowBackground(true));
  } else {
    startRoutine(ChangeSequence());
  }
}

engine::Routine Background::ChangeSequence() {
  // The wait is the longest time any wolf returns, not their sum: 0.4 and 0.9 give 0.9 seconds.
  // Without wolves it is skipped.
  float sinking = 0;
  for (const engine::Ref<ShuttleAIController>& wolf : m_WolfAIArray) {
    if (wolf) sinking = std::max(sinking, wolf->HideWolf(false));
  }
  if (sinking > 0) co_await engine::WaitForSeconds{sinking};
  // Hides in the reverse of the order used for showing. The list is filled in onStart alone, so
  // the iterator stays valid across the waits; a single piece may be gone by its turn, hence the
  // test.
  for (auto element = m_RotatingElements.rbegin(); element != m_RotatingElements.rend(); ++element) {
    if (!*element) continue;
    (*element)->Hide(false);
    co_await engine::WaitForSeconds{(*element)->PauseBeforeNextOnHiding()};
  }
  // Comes on top of the last piece's own pause: two pieces pausing 0.2 seconds each are recoloured
  // 0.2 + 0.2 + 1.3 = 1.7 seconds after the first begins to hide.
  co_await engine::WaitForSeconds{kSecondsBeforeNewBackground};
  SetNewBackground(false);
  startRoutine(ShowBackground(false));
}

engine::Routine Background::ShowBackground(bool bImmediate) {
  // The sky and the main glow start blending before the wait below, so they are already changing
  // while the scenery is still away.
  if (ChangeMaterialColor* sky = m_Definition.SkyChangeMaterialColor.get()) {
    sky->StartChange(m_BackgroundParam.m_Sky, bImmediate);
  }
  if (ChangeMaterialColor* glow = m_Definition.LightDarkChangeMaterialColor.get()) {
    glow->StartChange(m_BackgroundParam.m_SlopeMainShadeAbove, bImmediate);
  }
  if (!bImmediate) co_await engine::WaitForSeconds{kSecondsBeforeShowing};
  for (const engine::Ref<RotatingElement>& element : m_RotatingElements) {
    if (!element) continue;
    element->Show(bImmediate);
    if (!bImmediate) co_await engine::WaitForSeconds{element->PauseBeforeNextOnShowing()};
  }
  // Counted before the flag drops, so whoever waits for IsChanging to turn false finds the new
  // territory in the run's count.
  CountNewTerritory();
  m_bChanging = false;
  for (const engine::Ref<ShuttleAIController>& wolf : m_WolfAIArray) {
    if (wolf) wolf->ShowWolf(bImmediate, kSecondsBeforeWolvesShow);
  }
}

void Background::CountNewTerritory() {
  ShuttlePlayerController* player = ShuttlePlayerController::Instance(world());
  if (player) player->OnLevelChange();
  const ShuttlePawn* pawn = player ? player->Pawn() : nullptr;
  engine::AudioSource* sound = m_LevelChangeAudioFx.get();
  // The count is read after OnLevelChange: at 1, the run's first territory, nothing sounds; from 2
  // on the chime plays.
  if (pawn && pawn->Counts().NbLevels > 1 && sound) PlayEffectSound(*sound);
}

// --- The colours ---

void Background::SetNewBackground(bool bImmediate) {
  Slope* dark = m_Definition.SlopeDark.get();
  Slope* light = m_Definition.SlopeLight.get();
  // Empty when there is no territory as well as when its type has no palette; both leave the
  // colours alone, yet the trees and hills are still refreshed below.
  const std::optional<BackgroundColors> colors =
      m_NextSlopeParam ? BackgroundColorsFor(*m_NextSlopeParam, m_Definition.Palettes) : std::nullopt;
  if (colors) {
    m_BackgroundParam.m_SlopeMainShadeAbove = colors->LightDark;
    RecolourHills(dark, colors->SlopeDark, colors->LightLight, bImmediate);
    RecolourHills(light, colors->SlopeLight, colors->LightSky, bImmediate);
    m_BackgroundParam.m_Sky = colors->Sky;
    const std::vector<engine::Ref<Dust>>& dust = m_BackgroundParam.m_DustSettings.m_DustList;
    // Dust is matched by position: the first entry takes Dust1, the second Dust2, and further
    // entries keep their colour. A shorter list is fine.
    if (dust.size() > 0 && dust[0]) dust[0]->setStartColor(colors->Dust1);
    if (dust.size() > 1 && dust[1]) dust[1]->setStartColor(colors->Dust2);
  }
  // The trees go where their hills' colour goes.
  ColourTrees(dark, colors ? std::optional(colors->SlopeDark) : std::nullopt);
  ColourTrees(light, colors ? std::optional(colors->SlopeLight) : std::nullopt);
  for (Slope* slope : {dark, light}) {
    // A slope without keypoints is passed over, as it has no first one to take its look from.
    if (slope && !slope->Keypoints().empty()) slope->ChangeLevelInternal(slope->FirstKeypoint(), false);
  }
  m_bReady = true;
}

void Background::RecolourHills(const Slope* slope, engine::Color body, engine::Color glow, bool bImmediate) const {
  if (!slope) return;
  const SlopeParams& look = slope->GetSlopeParams();
  // The body and its top layer get the same colour, so they stay matched throughout the blend;
  // only the shade above takes the glow.
  Blend(look.m_SharedMaterial, body, bImmediate);
  Blend(look.m_SharedMaterialTopLayer, body, bImmediate);
  Blend(look.m_SharedMaterialShadeAbove, glow, bImmediate);
}

void Background::ColourTrees(Slope* slope, std::optional<engine::Color> body) const {
  if (!slope) return;
  // Without new colours the trees take the hills' colour as it stands.
  const auto& material = slope->GetSlopeParams().m_SharedMaterial;
  if (!body && !material) return;
  // The target colour is passed in because a timed blend has only just begun, and the material
  // would still give the old colour.
  const engine::Color color = body ? *body : material->color();
  std::vector<Spawner_Tree*> trees;
  slope->gameObject().collectComponentsInChildren(trees);
  for (Spawner_Tree* tree : trees) tree->UpdateColor(color);
}

void Background::MakeHillBlends() {
  for (const engine::Ref<Slope>& slope : {m_Definition.SlopeDark, m_Definition.SlopeLight}) {
    if (!slope) continue;
    const SlopeParams& look = slope->GetSlopeParams();
    for (const auto& material :
         {look.m_SharedMaterial, look.m_SharedMaterialTopLayer, look.m_SharedMaterialShadeAbove}) {
      // One blend per material, even when the two hill lines share one: two blends on it would
      // both write its colour. With one material shared, the six slots give five blends.
      if (material && !BlendOf(material)) {
        m_HillBlends.emplace_back(&gameObject().addComponent<ChangeMaterialColor>(material, false));
      }
    }
  }
}

ChangeMaterialColor* Background::BlendOf(const std::shared_ptr<engine::Material>& material) const {
  for (const engine::Ref<ChangeMaterialColor>& blend : m_HillBlends) {
    // Compares the material's identity, not its colour, so two materials that look alike keep
    // separate blends.
    if (blend && blend->Material() == material) return blend.get();
  }
  return nullptr;
}

void Background::Blend(const std::shared_ptr<engine::Material>& material, engine::Color color, bool bImmediate) const {
  if (ChangeMaterialColor* blend = material ? BlendOf(material) : nullptr) blend->StartChange(color, bImmediate);
}

}  // namespace game
