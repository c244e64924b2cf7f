#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
class Material;
}

namespace game {

class IBackgroundLayerChunk;

// One piece of a chunked background layer: a tile strip or a sprite, laid
// end to end with the others by its layer, which parks it in its pool once
// it has scrolled out of view and takes it out again for the far end.
class IBackgroundChunk : public engine::Component {
 public:
  IBackgroundLayerChunk* BackgroundLayerOwner() const;
  void BackgroundLayerOwner(IBackgroundLayerChunk* owner);

  // Draws the chunk anew from its owner's settings.
  virtual void CreateRender() = 0;
  virtual void SetShowLayer(bool bShow) = 0;
  // The world x of the chunk's left and right edges: the one before it
  // ends at its left, the next one begins at its right.
  virtual float GetMinBoundX() const = 0;
  virtual float GetMaxBoundX() const = 0;
  virtual void OnMoveFromPool() = 0;
  virtual void OnMoveToPool() = 0;
  virtual void SetSharedMaterial(std::shared_ptr<engine::Material> material) = 0;
  virtual std::shared_ptr<engine::Material> GetSharedMaterial() const = 0;

 private:
  engine::Ref<engine::Component> m_BackgroundLayerOwner;
};

// What every chunk does with the one renderer on its object that draws it
// (a sprite's or a mesh's): parked chunks neither draw nor run, a hidden
// layer's chunks do not draw, and the material is the renderer's.
template <class Drawn>
class BackgroundChunkDrawnBy : public IBackgroundChunk {
 public:
  void SetShowLayer(bool bShow) override {
    if (Drawn* renderer = m_Renderer.get()) renderer->setEnabled(bShow);
  }
  void OnMoveFromPool() override {
    setEnabled(true);
    CreateRender();
  }
  void OnMoveToPool() override {
    SetShowLayer(false);
    setEnabled(false);
  }
  void SetSharedMaterial(std::shared_ptr<engine::Material> material) override {
    if (Drawn* renderer = m_Renderer.get()) renderer->setSharedMaterial(std::move(material));
  }
  std::shared_ptr<engine::Material> GetSharedMaterial() const override {
    const Drawn* renderer = m_Renderer.get();
    return renderer ? renderer->sharedMaterial() : nullptr;
  }

  Drawn* Renderer() const { return m_Renderer.get(); }

 protected:
  void onCreate() override { m_Renderer = getComponent<Drawn>(); }

 private:
  engine::Ref<Drawn> m_Renderer;
};

}  // namespace game
