#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
}

namespace game {

// Eases a shared material from its colour to a new one over a second of game
// time (smooth step), or sets it at once; with bCamera the main camera's
// clear colour follows, so the sky behind everything changes with its
// material. Everything drawn with the material changes together.
class ChangeMaterialColor : public engine::Component {
 public:
  static constexpr float kSeconds = 1;

  ChangeMaterialColor(std::shared_ptr<engine::Material> material, bool bCamera)
      : m_Material(std::move(material)), m_bCamera(bCamera) {}

  // At once with bInstant (the clear colour in the same call), else eased
  // from the material's colour as it is now.
  void StartChange(engine::Color color, bool bInstant);

  const std::shared_ptr<engine::Material>& Material() const { return m_Material; }
  bool bAnimating() const { return m_bAnimating; }
  engine::Color DestColor() const { return m_DestColor; }

 protected:
  void onUpdate() override;

 private:
  void CopyToCamera() const;

  std::shared_ptr<engine::Material> m_Material;
  bool m_bCamera;
  engine::Color m_StartColor = engine::Color::white();
  engine::Color m_DestColor = engine::Color::white();
  bool m_bAnimating = false;
  float m_StartTime = 0;
};

}  // namespace game
