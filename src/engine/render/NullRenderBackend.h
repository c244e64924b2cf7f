#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

// The back end of headless runs: it draws nothing, but counts what it was
// given, so tests can tell that a frame went through.
class NullRenderBackend : public RenderBackend {
 public:
  void beginFrame(int, int, Color) override {}
  void drawTriangles(const TriangleBatch& batch) override { m_TrianglesReceived += batch.indices.size() / 3; }
  void setClipRect(const Rect*) override {}
  void blurFrame(const BlurSettings&) override { ++m_Blurs; }
  void endFrame() override { ++m_Frames; }
  bool drawsPixels() const override { return false; }
  int frameCount() const override { return m_Frames; }

  std::size_t trianglesReceived() const { return m_TrianglesReceived; }
  int blursReceived() const { return m_Blurs; }

 private:
  int m_Frames = 0;
  int m_Blurs = 0;
  std::size_t m_TrianglesReceived = 0;
};

}  // namespace engine
