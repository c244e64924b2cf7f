/*
 * Runs the frame in a fixed order: clocks, physics steps, updates, routines, drawing, and only
 * then the changes that must not happen mid-frame, namely destruction, the origin shift and a
 * scene load. Systems are called in the order they were added, and the engine holds plain pointers
 * to them without owning them.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/OriginShift.h"

namespace engine {
namespace {

// Sets the cosmetic stream apart from the game's own for the same seed.
constexpr std::uint64_t kCosmeticStreamKey = 0x5CE7E5A11D5C0FFEull;

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// The world, routines and scenes are handed references to other members, so the order of
// declaration in the class matters here.
Engine::Engine(std::uint64_t seed)
    : m_Random(seed),
      m_CosmeticRandom(seed ^ kCosmeticStreamKey),
      m_World(*this, m_Services),
      m_Routines(m_World, m_Time),
      m_Scenes(m_World) {}

Engine::~Engine() {
  // Objects go first: their destruction still reaches the routines and clocks.
  m_World.destroyAll();
}

void Engine::addSystem(EngineSystem& system) { m_Systems.push_back(&system); }

void Engine::removeSystem(EngineSystem& system) { std::erase(m_Systems, &system); }

void Engine::runFrame(double unscaledSeconds) {
  const auto start = std::chrono::steady_clock::now();
  m_Time.beginFrame(unscaledSeconds);
  for (EngineSystem* system : m_Systems) system->onFrameStart();

  // Components made since the last frame start before their first physics step; the pass is
  // repeated below for those made during the steps.
  m_World.runStartPass();
  while (m_Time.beginFixedStep()) {
    m_World.runFixedUpdate();
    // Components go first, so the forces they apply in onFixedUpdate are in place for this same
    // step.
    for (EngineSystem* system : m_Systems) system->onPhysicsStep(m_Time.fixedDeltaTime());
    m_Time.endFixedStep();
  }
  for (EngineSystem* system : m_Systems) system->onPhysicsStepsDone();

  m_World.runStartPass();
  m_World.runUpdate();
  m_Routines.resumeDue();
  m_World.runLateUpdate();
  m_Routines.resumeEndOfFrame();
  for (EngineSystem* system : m_Systems) system->onFrameEnd();

  const auto drawStart = std::chrono::steady_clock::now();
  for (EngineSystem* system : m_Systems) system->onDraw();
  m_LastDrawSeconds = secondsSince(drawStart);

  m_World.flushDestroyed();
  applyOriginShift();
  m_Scenes.performPendingLoad();
  m_bLongFrameExpected = false;
  // Destruction and scene loading count as simulation: 16 ms in all with 6 ms of drawing gives 10
  // ms.
  m_LastSimulationSeconds = secondsSince(start) - m_LastDrawSeconds;
}

void Engine::applyOriginShift() {
  // Cleared before anyone is told, so a shift requested by a receiver is kept for the next frame.
  const Vector2 shift = std::exchange(m_PendingOriginShift, Vector2{});
  if (shift == Vector2{}) return;
  m_World.shiftRoots(shift);
  for (EngineSystem* system : m_Systems) system->onOriginShift(shift);
  for (OriginShiftReceiver* receiver : m_World.findComponents<OriginShiftReceiver>()) receiver->onOriginShift(shift);
  // Objects move by -shift, so the offset grows by +shift: one at 1000 shifted by 1000 reads 0,
  // and adding the offset gives 1000 again.
  m_OriginOffsetX += shift.x;
  m_OriginOffsetY += shift.y;
}

void Engine::sendApplicationPause(bool paused) { m_World.sendApplicationPause(paused); }

void Engine::sendApplicationFocus(bool focused) { m_World.sendApplicationFocus(focused); }

void Engine::quit() {
  if (m_bQuit) return;
  // Set before the callbacks, so a component that calls quit() from one returns at once.
  m_bQuit = true;
  m_World.sendApplicationQuit();
  m_World.destroyAll();
}

}  // namespace engine
