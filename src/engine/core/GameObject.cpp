/*
 * Keeps the object tree and tells the world when components become active or inactive. An object
 * is active only if its own flag and those of all its ancestors are on, so switching or
 * reparenting one object can affect its whole subtree. Components are owned here, while parent and
 * children are plain pointers.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : m_World(world), m_Name(std::move(name)), m_Transform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* object = this; object; object = object->m_Parent) {
    if (!object->m_bActiveSelf) return false;
  }
  return true;
}

void GameObject::setActive(bool active) {
  if (m_bActiveSelf == active) return;
  const bool parentActive = !m_Parent || m_Parent->activeInHierarchy();
  // Under an inactive parent only the flag changes. It is set before propagating, so callbacks
  // already see the new state.
  m_bActiveSelf = active;
  if (parentActive) propagateActivation(active);
}

void GameObject::propagateActivation(bool nowActive) {
  // Looping by index and rereading the size allows for components or children being added while
  // callbacks run.
  for (std::size_t i = 0; i < m_Components.size(); ++i) {
    Component& component = *m_Components[i];
    if (nowActive) {
      m_World.activate(component);
    } else {
      m_World.deactivate(component);
    }
  }
  for (std::size_t i = 0; i < m_Children.size(); ++i) {
    GameObject& child = *m_Children[i];
    // A child switched off itself was inactive before and stays so, and its subtree with it.
    if (child.m_bActiveSelf) child.propagateActivation(nowActive);
  }
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
  if (parent == m_Parent || parent == this) return;
  // The world pose is read before relinking, because afterwards it would be worked out from the
  // new parent.
  const Vector3 worldPosition = m_Transform.position();
  const float worldRotation = m_Transform.rotation();
  const bool wasActive = activeInHierarchy();
  if (m_Parent) {
    m_Parent->detachChild(*this);
  } else {
    m_World.removeRoot(*this);
  }
  m_Parent = parent;
  ++m_World.m_HierarchyVersion;
  if (parent) {
    parent->m_Children.push_back(this);
    // Only a root's flag counts; clearing it keeps an object from turning persistent again when it
    // is later detached.
    m_bPersistent = false;
  } else {
    m_World.addRoot(*this);
  }
  if (keepWorldPosition) {
    m_Transform.setPosition(worldPosition);
    m_Transform.setRotation(worldRotation);
  }
  const bool nowActive = activeInHierarchy();
  // A move between two active parents changes nothing here, so no component is disabled and
  // enabled again.
  if (wasActive != nowActive && m_bActiveSelf) propagateActivation(nowActive);
}

void GameObject::detachChild(GameObject& child) { std::erase(m_Children, &child); }

GameObject* GameObject::findChild(std::string_view name) const {
  for (GameObject* child : m_Children) {
    if (child->name() == name) return child;
  }
  return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  component->m_Owner = this;
  Component& attached = *component;
  m_Components.push_back(std::move(component));
  // A component added to an object already awaiting destruction is marked too, before the world
  // registers it.
  if (m_bPendingDestroy) attached.m_bPendingDestroy = true;
  m_World.registerComponent(attached);
}

void GameObject::destroy() { m_World.destroy(*this); }

bool GameObject::isPersistent() const {
  const GameObject* root = this;
  while (root->m_Parent) root = root->m_Parent;
  return root->m_bPersistent;
}

}  // namespace engine
