#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/common/ObjectTemplate.h"

namespace game {

class PoolObject;

// Keeps copies of one template so that a run does not make and destroy the
// same objects over and over: hands the last one returned out first, makes a
// new one when none is left, and never destroys or shrinks. Its size is the
// most objects ever out at once, plus those made in advance.
class PoolObjectBank : public engine::Component {
 public:
  struct Definition {
    ObjectTemplate PoolObjectPrefab;  // its root carries a PoolObject; made inside a creation batch
    int PoolSizeOnAwake = 0;  // copies made when the bank is created
  };

  PoolObjectBank() = default;
  explicit PoolObjectBank(Definition definition)
      : m_PoolObjectPrefab(std::move(definition.PoolObjectPrefab)), m_PoolSizeOnAwake(definition.PoolSizeOnAwake) {}

  // Sets the template and adds poolSize copies to whatever the pool holds.
  void InitPool(ObjectTemplate prefab, int poolSize);
  // Makes one copy, puts it in the pool and tells it so; none, with an error
  // logged, when the template is missing or makes no PoolObject.
  PoolObject* InstantiatePoolObject();
  // An object out of the pool (a new one when the pool is empty), told it is
  // handed out; none only when no object can be made.
  PoolObject* GetPoolObject();
  // Takes an object back. The caller returns each object once per time it
  // was handed out.
  void MoveToPool(PoolObject& poolObject);

  std::size_t PooledCount() const { return m_PoolObjects.size(); }

 protected:
  void onCreate() override;

 private:
  PoolObject* TakeLastPooled();

  // A stack: the last object in is the first out.
  std::vector<engine::Ref<PoolObject>> m_PoolObjects;
  ObjectTemplate m_PoolObjectPrefab;
  int m_PoolSizeOnAwake = 0;
};

}  // namespace game
