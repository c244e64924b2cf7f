#pragma once

#include "engine/core/GameObject.h"

namespace engine {

// Hands every component of an object (not of its children) that implements
// Receiver to visit; on an inactive object, none. Components destroyed this
// frame are left out.
template <class Receiver, class Visit>
void forEachReceiver(GameObject& object, Visit&& visit) {
  if (!object.activeInHierarchy()) return;
  // By index: a receiver may add components or children while it is told.
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    Component& component = object.componentAt(i);
    if (component.isPendingDestroy()) continue;
    if (auto* receiver = dynamic_cast<Receiver*>(&component)) visit(*receiver);
  }
}

// Named events as typed receivers. An event is a member function of a small
// interface; every component of the target object and of its active children
// that implements the interface receives it. A misspelt receiver does not
// compile, and a component that does not listen costs one cast.
//
//   struct CrashReceiver { virtual void OnCrash() = 0; };
//   sendEvent(wolf, &CrashReceiver::OnCrash);
template <class Receiver, class... Params, class... Args>
void sendEvent(GameObject& target, void (Receiver::*handler)(Params...), Args&&... args) {
  if (!target.activeInHierarchy()) return;
  forEachReceiver<Receiver>(target, [&](Receiver& receiver) { (receiver.*handler)(args...); });
  for (std::size_t i = 0; i < target.children().size(); ++i) {
    sendEvent(*target.children()[i], handler, args...);
  }
}

}  // namespace engine
