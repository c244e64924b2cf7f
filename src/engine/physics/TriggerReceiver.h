#pragma once

namespace engine {

class Collider2D;

// Implemented by components that want to hear of triggers. When two colliders
// start or stop overlapping and at least one is a trigger, the components of
// each collider's object (and of its rigid body's object, when that is
// another) hear of it with the other collider, whose object's tag tells what
// was met. The news comes after the physics step, never from inside it, so a
// receiver may create, deactivate and destroy objects as anywhere else.
class TriggerReceiver {
 public:
  virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void onTriggerExit2D(Collider2D& /*other*/) {}

 protected:
  ~TriggerReceiver() = default;
};

}  // namespace engine
