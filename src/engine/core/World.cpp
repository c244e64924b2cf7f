/*
 * Keeps the tree of game objects and takes their components through creation, start, the frame's
 * passes and destruction. A registered component waits in lists for its creation, its start and
 * its place in the passes' order; the passes call only those that the start pass has marked as
 * started. Destroying has two steps: destroy only marks and queues, and flushDestroyed later runs
 * the last moments, unlinks and frees. Moments may add components while a list is being walked, so
 * those loops go by index.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// Destroying in the destructor's body lets onDisable and onDestroy still use the world's tables.
// The engine's routines must be alive too, as forgetComponent calls them.
World::~World() { destroyAll(); }

GameObject& World::createObject(std::string name, GameObject* parent) {
  auto* object = new GameObject(*this, std::move(name));
  // From here the tree owns the object, through its parent's children or m_Roots, until release
  // deletes it.
  object->m_Id = m_Objects.insert(object);
  if (parent) {
    object->m_Parent = parent;
    parent->m_Children.push_back(object);
  } else {
    addRoot(*object);
  }
  return *object;
}

void World::addRoot(GameObject& object) { m_Roots.push_back(&object); }

void World::removeRoot(GameObject& object) { std::erase(m_Roots, &object); }

void World::markPersistent(GameObject& object) {
  GameObject* root = &object;
  while (root->parent()) root = root->parent();
  if (root != &object) Log::warning("Only a root object can survive scene loads; marking its root: " + root->name());
  // The flag goes on the root because destroySceneObjects looks at roots only.
  root->m_bPersistent = true;
}

// Walks depth first, a parent before its children. An object pending destruction hides its whole
// branch, while an inactive one is still found.
GameObject* World::findObject(std::string_view name) const {
  GameObject* found = nullptr;
  auto search = [&](auto& self, GameObject* object) -> void {
    if (found || object->isPendingDestroy()) return;
    if (object->name() == name) {
      found = object;
      return;
    }
    for (GameObject* child : object->children()) self(self, child);
  };
  for (GameObject* root : m_Roots) search(search, root);
  return found;
}

// --- components' moments -----------------------------------------------------

World::CreationBatch::CreationBatch(World& world)
    : m_World(world), m_FirstAwaiting(world.m_AwaitingCreation.size()) {
  ++m_World.m_BatchDepth;
}

World::CreationBatch::~CreationBatch() {
  // A batch inside another, while that one is being built, waits for it.
  if (--m_World.m_BatchDepth > 0) return;
  // Only what this batch registered: a batch opened while an outer one is
  // creating its components (a pool filling itself in onCreate) completes on
  // its own, as an object made from onCreate would, and leaves the rest of
  // the outer sweep to the outer batch.
  std::vector<Component*>& awaiting = m_World.m_AwaitingCreation;
  // Suppose an outer batch holds 5 components and the third one's onCreate opens a batch: that one
  // begins at index 5, creates its own and cuts the list back to 5, so this loop goes on
  // undisturbed.
  for (std::size_t i = m_FirstAwaiting; i < awaiting.size(); ++i) {
    Component* component = awaiting[i];
    // A component under an inactive object leaves the list uncreated; activate creates it later.
    if (component->gameObject().activeInHierarchy() && !component->isPendingDestroy()) {
      m_World.createComponent(*component);
    }
  }
  awaiting.resize(m_FirstAwaiting);
}

void World::registerComponent(Component& component) {
  component.m_Id = m_Components.insert(&component);
  // The order is asked for once and kept, because the binary search in joinNewcomers relies on
  // m_Turns staying sorted by it.
  component.m_UpdateOrder = component.updateOrder();
  m_Live.push_back(&component);
  m_Joining.push_back(&component);
  ++m_ComponentSetVersion;
  m_AwaitingStart.push_back(&component);
  if (m_BatchDepth > 0) {
    m_AwaitingCreation.push_back(&component);
  } else if (component.gameObject().activeInHierarchy()) {
    createComponent(component);
  }
}

void World::createComponent(Component& component) {
  if (component.m_bCreated) return;
  // Set before onCreate runs, so that a call coming back here from inside it does not create the
  // component twice.
  component.m_bCreated = true;
  component.onCreate();
  // Looked at only after onCreate, which may have disabled or destroyed the component.
  if (component.isActiveAndEnabled() && !component.isPendingDestroy()) component.onEnable();
}

void World::activate(Component& component) {
  if (!component.m_bCreated) {
    if (m_BatchDepth == 0) createComponent(component);
    return;
  }
  if (component.m_bEnabled) component.onEnable();
}

void World::deactivate(Component& component) {
  if (component.m_bCreated && component.m_bEnabled) component.onDisable();
}

// Starts what is ready and moves the rest to the front of the same list. Components added by an
// onStart lie at or past count and wait for the next pass, yet the loop still visits them, or the
// final resize would lose them. With a, b, c, d waiting, b inactive and a's onStart adding e, the
// list ends as b, e. Nothing may flush destruction meanwhile, as that erases from this list.
void World::runStartPass() {
  const std::size_t count = m_AwaitingStart.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < m_AwaitingStart.size(); ++i) {
    Component* component = m_AwaitingStart[i];
    const bool ready = i < count && component->m_bCreated && component->isActiveAndEnabled();
    if (component->isPendingDestroy()) continue;
    if (!ready) {
      m_AwaitingStart[kept++] = component;
      continue;
    }
    component->m_bStarted = true;
    component->onStart();
  }
  m_AwaitingStart.resize(kept);
}

// Places the components made since the last pass at the end of their update
// order's turn; not during a pass, whose list stays as it began.
void World::joinNewcomers() {
  if (m_PassDepth > 0) return;
  for (Component* newcomer : m_Joining) {
    // upper_bound finds the place behind equal orders, which keeps creation order among them: with
    // orders 0, 0, 5 in the list, a newcomer of order 0 goes in at index 2.
    const auto turnEnd = std::upper_bound(m_Turns.begin(), m_Turns.end(), newcomer->m_UpdateOrder,
                                          [](int order, const Component* live) { return order < live->m_UpdateOrder; });
    m_Turns.insert(turnEnd, newcomer);
  }
  m_Joining.clear();
}

template <class Moment>
void World::forEachStarted(Moment moment) {
  // Components made during the pass join after it (they start on the next
  // frame anyway); nothing is removed before the end of the frame.
  joinNewcomers();
  ++m_PassDepth;
  for (std::size_t i = 0; i < m_Turns.size(); ++i) {
    Component* component = m_Turns[i];
    // Asked at each component's turn, so one that was disabled or destroyed earlier in the same
    // pass is left out.
    if (component->m_bStarted && !component->isPendingDestroy() && component->isActiveAndEnabled()) {
      moment(*component);
    }
  }
  --m_PassDepth;
}

void World::runFixedUpdate() {
  forEachStarted([](Component& c) { c.onFixedUpdate(); });
}
void World::runUpdate() {
  forEachStarted([](Component& c) { c.onUpdate(); });
}
void World::runLateUpdate() {
  forEachStarted([](Component& c) { c.onLateUpdate(); });
}

void World::sendApplicationPause(bool paused) {
  forEachStarted([paused](Component& c) { c.onApplicationPause(paused); });
}
void World::sendApplicationFocus(bool focused) {
  forEachStarted([focused](Component& c) { c.onApplicationFocus(focused); });
}
// Goes through m_Live instead of the started components, so disabled, inactive and not yet started
// ones hear of the quit too, provided they were created. The fixed count leaves out those made
// while quitting.
void World::sendApplicationQuit() {
  const std::size_t count = m_Live.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (m_Live[i]->m_bCreated && !m_Live[i]->isPendingDestroy()) m_Live[i]->onApplicationQuit();
  }
}

// --- destruction -------------------------------------------------------------

void World::destroy(GameObject& object) {
  // A child of an object already marked returns here and is not queued. If the child was destroyed
  // first, both are queued, child first, so it is detached and freed before its parent's turn.
  if (object.m_bPendingDestroy) return;
  markPendingDestroy(object);
  m_PendingObjects.push_back(&object);
}

void World::markPendingDestroy(GameObject& object) {
  // Marking the whole branch at once makes searches and passes skip it, while pointers to it stay
  // valid until the flush.
  object.m_bPendingDestroy = true;
  for (auto& component : object.m_Components) component->m_bPendingDestroy = true;
  for (GameObject* child : object.m_Children) markPendingDestroy(*child);
}

void World::destroy(Component& component) {
  if (component.m_bPendingDestroy) return;
  component.m_bPendingDestroy = true;
  m_PendingComponents.push_back(&component);
}

void World::flushDestroyed() {
  // Moments run while destroying may ask for more destruction: go on until none is left.
  while (!m_PendingObjects.empty() || !m_PendingComponents.empty()) {
    // The queue is taken out whole, so that destroy calls made by the moments below fill a fresh
    // one for the next round.
    std::vector<Component*> components = std::move(m_PendingComponents);
    m_PendingComponents.clear();
    for (Component* component : components) {
      if (component->gameObject().m_bPendingDestroy) continue;  // goes with its object below
      if (component->gameObject().activeInHierarchy()) deactivate(*component);
      if (component->m_bCreated) component->onDestroy();
      // Must come before the erase, which gives up the owning pointer, because it still reads the
      // component's id.
      forgetComponent(*component);
      auto& owned = component->gameObject().m_Components;
      std::erase_if(owned, [component](const auto& c) { return c.get() == component; });
    }
    std::vector<GameObject*> objects = std::move(m_PendingObjects);
    m_PendingObjects.clear();
    for (GameObject* object : objects) destroyNow(*object);
  }
}

// The moments run first, while the branch is still linked and complete, so an onDestroy can reach
// its parent and children; only then is it detached and freed.
void World::destroyNow(GameObject& object) {
  runDestroyMoments(object);
  if (object.m_Parent) {
    object.m_Parent->detachChild(object);
  } else {
    removeRoot(object);
  }
  release(object);
}

void World::runDestroyMoments(GameObject& object) {
  // Read once before any moment runs, so the object's components all get the same answer.
  const bool wasActive = object.activeInHierarchy();
  for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
    Component& component = *object.m_Components[i];
    if (wasActive) deactivate(component);
    if (component.m_bCreated) component.onDestroy();
  }
  for (std::size_t i = 0; i < object.m_Children.size(); ++i) runDestroyMoments(*object.m_Children[i]);
}

// Frees the branch from the bottom up. The delete comes last because the steps before it read the
// object's id, components and address.
void World::release(GameObject& object) {
  for (GameObject* child : object.m_Children) {
    child->m_Parent = nullptr;
    release(*child);
  }
  object.m_Children.clear();
  for (auto& component : object.m_Components) forgetComponent(*component);
  m_Objects.erase(object.m_Id);
  std::erase(m_PendingObjects, &object);
  delete &object;
}

// Clears the component out of the world's lists before its memory goes, so a new list of component
// pointers needs its own line here. The version step makes ComponentsOfKind search again.
void World::forgetComponent(Component& component) {
  m_Engine.routines().stopAllOf(component.m_Id);
  m_Components.erase(component.m_Id);
  std::erase(m_Live, &component);
  std::erase(m_Turns, &component);
  std::erase(m_Joining, &component);
  ++m_ComponentSetVersion;
  std::erase(m_AwaitingStart, &component);
  std::erase(m_AwaitingCreation, &component);
  std::erase(m_PendingComponents, &component);
}

void World::shiftRoots(Vector2 shift) {
  for (GameObject* root : m_Roots) {
    Transform& transform = root->transform();
    const Vector3 position = transform.localPosition();
    // Children hold positions relative to their parents, so moving the roots is enough: a shift of
    // x 100 takes a root from 130 to 30, and its children keep their local values.
    transform.setLocalPosition({position.x - shift.x, position.y - shift.y, position.z});
  }
}

void World::destroySceneObjects() {
  const std::vector<GameObject*> roots = m_Roots;
  for (GameObject* root : roots) {
    if (!root->m_bPersistent) destroy(*root);
  }
  // This also completes whatever else was pending, so it must not be called from inside a pass,
  // whose indices the erasing would shift.
  flushDestroyed();
}

void World::destroyAll() {
  const std::vector<GameObject*> roots = m_Roots;
  for (GameObject* root : roots) destroy(*root);
  flushDestroyed();
}

}  // namespace engine
