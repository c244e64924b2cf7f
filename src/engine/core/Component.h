#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class World;

// Behaviour attached to a GameObject. The engine calls the moments below; a
// component overrides those it needs. In the order a component lives them:
//
//  onCreate        Once, as soon as the component exists on an active object
//                  (for an object built inside a creation batch, a scene or a
//                  template: once the whole batch is built, so fields set by the
//                  builder are in place and sibling components exist). If the
//                  object is inactive, it waits for the first activation.
//  onEnable        Each time the component becomes active: right after
//                  onCreate, and whenever it or its object is switched back on.
//  onStart         Once, before the component's first physics step or frame,
//                  after every component of its scene was created. Other
//                  components' onCreate has run; their onStart may not have.
//  onFixedUpdate   Every physics step (0.02 s of game time; none while the time
//                  scale is 0). Apply forces here.
//  onUpdate        Every frame, after the physics steps due.
//  onLateUpdate    Every frame, after every onUpdate and the routines.
//
// In each pass of the frame (the physics steps, onUpdate, onLateUpdate) the
// components take their turns in the order of their kinds' updateOrder, and
// those of one order in the order they were made.
//  onDisable       Each time the component becomes inactive, and before onDestroy.
//  onDestroy       Once, when the component or its object is destroyed (at the
//                  end of the frame in which destruction was asked, or when its
//                  scene is unloaded). Do not reach destroyed objects from here.
//  onApplicationPause, onApplicationFocus, onApplicationQuit
//                  When the application is sent to the background or comes
//                  back, gains or loses focus, or is about to quit.
//
// Objects may be created and destroyed from any moment; destruction is always
// deferred to the end of the frame, and a destroyed component reads as absent
// through every Ref to it from then on.
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *m_Owner; }
  Transform& transform() const;
  World& world() const;
  Engine& engine() const;
  SlotId id() const { return m_Id; }

  bool enabled() const { return m_bEnabled; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool isPendingDestroy() const { return m_bPendingDestroy; }

  template <class T>
  T* getComponent() const;

  // Starts a routine owned by this component: it runs at once up to its first
  // wait, and ends when it returns or when this component is destroyed.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId routine);
  void stopAllRoutines();

  void destroy();

  // This kind's turn in each pass of the frame: lower goes first. A kind that
  // must act before or after another in the same frame says so here, rather
  // than by being made first. Read once, as the component joins its world.
  virtual int updateOrder() const { return 0; }

 protected:
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onFixedUpdate() {}
  virtual void onUpdate() {}
  virtual void onLateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationFocus(bool /*focused*/) {}
  virtual void onApplicationQuit() {}

 private:
  friend class World;
  friend class GameObject;

  GameObject* m_Owner = nullptr;
  SlotId m_Id;
  int m_UpdateOrder = 0;
  bool m_bEnabled = true;
  bool m_bCreated = false;
  bool m_bStarted = false;
  bool m_bPendingDestroy = false;
};

}  // namespace engine
