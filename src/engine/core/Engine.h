#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

class DataFolder;
class PreferenceStore;

// A part of the platform that takes its turn in the frame: input reads events
// at the start, physics steps with the components' physics moments, drawing
// comes last. Systems know the engine; the engine knows only this interface.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void onFrameStart() {}
  virtual void onPhysicsStep(float /*fixedDeltaTime*/) {}
  virtual void onPhysicsStepsDone() {}
  // After the end-of-frame waits, before any system draws: the last of the
  // frame's simulation, so whatever is drawn sees it whatever the order the
  // systems were made in.
  virtual void onFrameEnd() {}
  virtual void onDraw() {}
  // Between two frames, when the world's origin moves (Engine::shiftOrigin).
  virtual void onOriginShift(Vector2 /*shift*/) {}
};

// The running application: its clocks, its world of objects, its scenes, its
// routines, its random numbers and its services, and the frame that drives
// them all. Nothing of it is shared with another engine in the same process
// (tests make several).
class Engine {
 public:
  explicit Engine(std::uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return m_Time; }
  World& world() { return m_World; }
  SceneManager& scenes() { return m_Scenes; }
  RoutineScheduler& routines() { return m_Routines; }
  Random& random() { return m_Random; }
  // Random numbers for what only shows (particles, scenery, passers-by):
  // seeded with the same seed but drawn apart, so that adding or removing
  // something to look at never changes what happens in the game.
  Random& cosmeticRandom() { return m_CosmeticRandom; }
  Screen& screen() { return m_Screen; }
  // The parts its components use, by kind: each system provides itself as it
  // is made, the assembly the rest.
  Services& services() { return m_Services; }

  // The preference store; the launcher sets it before the first scene.
  PreferenceStore* preferences() const { return m_Preferences; }
  void setPreferences(PreferenceStore* store) { m_Preferences = store; }
  // The folder of everything the game keeps; the launcher sets it before the
  // first scene.
  const DataFolder* dataFolder() const { return m_DataFolder; }
  void setDataFolder(const DataFolder* folder) { m_DataFolder = folder; }

  void addSystem(EngineSystem& system);
  void removeSystem(EngineSystem& system);

  // One frame: input, the physics steps due, per-frame work, routines,
  // after-frame work, end-of-frame waits, the systems' frame end, drawing;
  // then destruction and any scene load asked for. unscaledSeconds is the
  // frame's length.
  void runFrame(double unscaledSeconds);
  // Seconds the last frame spent on everything but drawing.
  double lastSimulationSeconds() const { return m_LastSimulationSeconds; }
  // Seconds the last frame spent drawing (presenting the picture included).
  double lastDrawSeconds() const { return m_LastDrawSeconds; }

  void sendApplicationPause(bool paused);
  void sendApplicationFocus(bool focused);
  // Tells every component the application quits, then destroys every object.
  void quit();

  // The next frame will be long (a scene loads at the end of this one, the
  // window changes its mode): the sound queues more ahead to play on through it.
  void expectLongFrame() { m_bLongFrameExpected = true; }
  bool isLongFrameAhead() const { return m_bLongFrameExpected || m_Scenes.isLoadPending(); }

  void requestQuit() { m_bQuitRequested = true; }
  bool isQuitRequested() const { return m_bQuitRequested; }

  // Moves the world's origin to the point shift once this frame is over
  // (after drawing, before a scene load): every root object, body and
  // world-space particle, and every OriginShiftReceiver, moves by -shift.
  // Shifts asked for in one frame add up.
  void shiftOrigin(Vector2 shift) { m_PendingOriginShift += shift; }
  // Where the world's origin has moved to since the engine began, in double
  // precision: a world position plus this is where it would be without the
  // shifts.
  double originOffsetX() const { return m_OriginOffsetX; }
  double originOffsetY() const { return m_OriginOffsetY; }

 private:
  void applyOriginShift();

  // First, so that it outlives everything that withdraws from it.
  Services m_Services;
  Time m_Time;
  Random m_Random;
  Random m_CosmeticRandom;
  World m_World;
  RoutineScheduler m_Routines;
  SceneManager m_Scenes;
  Screen m_Screen;
  PreferenceStore* m_Preferences = nullptr;
  const DataFolder* m_DataFolder = nullptr;
  std::vector<EngineSystem*> m_Systems;
  double m_LastSimulationSeconds = 0;
  double m_LastDrawSeconds = 0;
  Vector2 m_PendingOriginShift;
  double m_OriginOffsetX = 0;
  double m_OriginOffsetY = 0;
  bool m_bQuitRequested = false;
  bool m_bQuit = false;
  bool m_bLongFrameExpected = false;
};

}  // namespace engine
