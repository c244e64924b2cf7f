/*
 * Fills a stack with copies of one template and lends them out from its top. A copy made on demand
 * goes through the stack as well, so GetPoolObject has a single way of taking objects. The
 * template has to be set before the first copy is made.
 */
#include "game/common/PoolObjectBank.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/common/PoolObject.h"

namespace game {

void PoolObjectBank::onCreate() {
  // With the default size of 0 nothing is made here, so a bank without a template logs no error
  // and InitPool can supply one later.
  for (int i = 0; i < m_PoolSizeOnAwake; ++i) InstantiatePoolObject();
}

void PoolObjectBank::InitPool(ObjectTemplate prefab, int poolSize) {
  m_PoolObjectPrefab = std::move(prefab);
  for (int i = 0; i < poolSize; ++i) InstantiatePoolObject();
}

PoolObject* PoolObjectBank::InstantiatePoolObject() {
  if (!m_PoolObjectPrefab) {
    engine::Log::error("[Pool] the bank on \"" + gameObject().name() + "\" has no template to copy");
    return nullptr;
  }
  engine::GameObject* root = nullptr;
  {
    engine::World::CreationBatch batch(world());
    root = &m_PoolObjectPrefab(world());
  }
  auto* poolObject = root->getComponent<PoolObject>();
  if (!poolObject) {
    engine::Log::error("[Pool] the template of the bank on \"" + gameObject().name() + "\" makes \"" + root->name() +
                       "\", which is not a pooled object");
    root->destroy();
    return nullptr;
  }
  // The owner is set first, so that OnMoveToPool can already reach the bank.
  poolObject->PoolObjectBankOwner(this);
  MoveToPool(*poolObject);
  poolObject->OnCreatedByPool();
  return poolObject;
}

PoolObject* PoolObjectBank::TakeLastPooled() {
  // An object destroyed while it waited (its scene branch went) is dropped.
  while (!m_PoolObjects.empty()) {
    PoolObject* last = m_PoolObjects.back().get();
    m_PoolObjects.pop_back();
    if (last) return last;
  }
  return nullptr;
}

PoolObject* PoolObjectBank::GetPoolObject() {
  PoolObject* poolObject = TakeLastPooled();
  // With an empty pool, the new copy gets OnMoveToPool, OnCreatedByPool and then OnMoveFromPool
  // within this one call.
  if (!poolObject && InstantiatePoolObject()) poolObject = TakeLastPooled();
  if (!poolObject) return nullptr;
  poolObject->OnMoveFromPool();
  return poolObject;
}

void PoolObjectBank::MoveToPool(PoolObject& poolObject) {
  poolObject.OnMoveToPool();
  m_PoolObjects.emplace_back(&poolObject);
}

}  // namespace game
