#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace game {

class PoolObjectBank;

// The base of everything a bank hands out and takes back, on the root object
// of the bank's template. The bank tells it when it comes and goes; each kind
// decides what it does while it waits in the pool (usually: hide, stop its
// per-frame work).
class PoolObject : public engine::Component {
 public:
  // The bank that made the object, where it always goes back.
  PoolObjectBank* PoolObjectBankOwner() const;
  void PoolObjectBankOwner(PoolObjectBank* bank);

  // Once, right after the bank made the object and put it in the pool.
  virtual void OnCreatedByPool() {}
  // When the bank hands the object out.
  virtual void OnMoveFromPool() = 0;
  // When the object goes into the pool, also right after it was made.
  virtual void OnMoveToPool() = 0;

 private:
  engine::Ref<engine::Component> m_PoolObjectBankOwner;
};

}  // namespace game
