/*
 * Forwards a component's requests to the object that owns it, and through that object to the world
 * and the engine. Nearly all of it dereferences m_Owner, so it works only once the component is
 * attached.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return m_Owner->transform(); }
World& Component::world() const { return m_Owner->world(); }
Engine& Component::engine() const { return m_Owner->world().engine(); }

void Component::setEnabled(bool enabled) {
  if (m_bEnabled == enabled) return;
  m_bEnabled = enabled;
  // Before creation, or while the object or a parent is off, only the flag changes.
  if (!m_bCreated || !m_Owner->activeInHierarchy()) return;
  if (enabled) {
    onEnable();
  } else {
    onDisable();
  }
}

bool Component::isActiveAndEnabled() const { return m_bEnabled && m_Owner->activeInHierarchy(); }

RoutineId Component::startRoutine(Routine routine) {
  return engine().routines().start(m_Id, std::move(routine));
}

void Component::stopRoutine(RoutineId routine) { engine().routines().stop(routine); }

void Component::stopAllRoutines() { engine().routines().stopAllOf(m_Id); }

void Component::destroy() { world().destroy(*this); }

}  // namespace engine
