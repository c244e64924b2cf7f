/*
 * Returns a function that builds a chunk under the given slope and hands its two child renderers
 * to the HillChunk on the root.
 */
#include "game/terrain/HillChunkTemplate.h"

#include "engine/render/MeshRenderer.h"
#include "game/terrain/HillChunk.h"

namespace game {

HillChunkTemplate MakeHillChunkTemplate() {
  return [](engine::World& world, engine::GameObject& slope) -> engine::GameObject& {
    engine::World::CreationBatch batch(world);
    engine::GameObject& chunk = world.createObject("HillChunk", &slope);
    auto& shadeAbove = world.createObject("ShadeAbove", &chunk).addComponent<engine::MeshRenderer>();
    // HillChunk's onCreate looks this renderer up on its own object, so it has to be there too.
    chunk.addComponent<engine::MeshRenderer>();
    auto& topLayer = world.createObject("TopLayer", &chunk).addComponent<engine::MeshRenderer>();
    chunk.addComponent<HillChunk>().LayerRenderers(&topLayer, &shadeAbove);
    return chunk;
  };
}

}  // namespace game
