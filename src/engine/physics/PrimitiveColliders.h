#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

struct CircleDef {
  float radius = 0.5f;
};

// A disc: what rolls and slides most smoothly over a ground of edges.
class CircleCollider2D final : public Collider2D {
 public:
  explicit CircleCollider2D(CircleDef circle = {}, ColliderDef collider = {});

  float radius() const { return m_Radius; }
  void setRadius(float radius);

 protected:
  void addShapes() override;

 private:
  float m_Radius;
};

struct BoxDef {
  Vector2 size{1, 1};
};

// An upright rectangle centred on the offset.
class BoxCollider2D final : public Collider2D {
 public:
  explicit BoxCollider2D(BoxDef box = {}, ColliderDef collider = {});

  Vector2 size() const { return m_Size; }
  void setSize(Vector2 size);

 protected:
  void addShapes() override;

 private:
  Vector2 m_Size;
};

}  // namespace engine
