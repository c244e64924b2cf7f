#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/common/ObjectTemplate.h"

namespace game {

struct SlopeParams;

enum class eTerrainTriggerKind : std::int32_t {
  ChangeLevel = 0,   // the first keypoint of a new territory: the background takes its look
  ChangeBounds = 1,  // an end of the flat stretch between two territories
};

// A place on the main slope where the run must notice something as the
// player's wolf passes it. The slope places one at the start of each new
// territory and one at each end of the flat stretch before it. The trigger
// area is a box of m_Size (metres) centred on the object, standing on the
// whole height of the run; the physics layer gives it its collider.
class TerrainTrigger : public engine::Component {
 public:
  struct Definition {
    eTerrainTriggerKind Kind = eTerrainTriggerKind::ChangeBounds;
    engine::Vector2 Size{1, 400};
  };

  explicit TerrainTrigger(Definition definition) : m_Kind(definition.Kind), m_Size(definition.Size) {}

  eTerrainTriggerKind Kind() const { return m_Kind; }
  engine::Vector2 Size() const { return m_Size; }

  // The look of the territory that starts here (territory triggers only).
  const std::shared_ptr<const SlopeParams>& ChangeSlopeParams() const { return m_ChangeSlopeParams; }
  void ChangeSlopeParams(std::shared_ptr<const SlopeParams> params) { m_ChangeSlopeParams = std::move(params); }

 private:
  eTerrainTriggerKind m_Kind;
  engine::Vector2 m_Size;
  std::shared_ptr<const SlopeParams> m_ChangeSlopeParams;
};

// The template of a trigger that only carries its marker.
ObjectTemplate MakeTerrainTriggerTemplate(TerrainTrigger::Definition definition);

}  // namespace game
