/*
 * Holds the owning bank as a plain component reference and casts it back when asked.
 */
#include "game/common/PoolObject.h"

#include "game/common/PoolObjectBank.h"

namespace game {

PoolObjectBank* PoolObject::PoolObjectBankOwner() const {
  return static_cast<PoolObjectBank*>(m_PoolObjectBankOwner.get());
}

void PoolObject::PoolObjectBankOwner(PoolObjectBank* bank) { m_PoolObjectBankOwner = bank; }

}  // namespace game
