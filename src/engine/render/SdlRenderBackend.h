#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Texture;

// What the window and the offscreen back ends share: drawing triangles with
// SDL_RenderGeometry, uploading textures on first use, and supersampling (the
// frame is drawn `supersampling` times larger and reduced at the end, which
// smooths the hills' edges that SDL's rasteriser leaves jagged).
//
// SDL's geometry takes texture coordinates in [0, 1] only, so triangles of a
// repeating texture are cut along the repeat lines and each piece drawn with
// coordinates brought back into the unit square.
class SdlRenderBackend : public RenderBackend {
 public:
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  void drawTriangles(const TriangleBatch& batch) override;
  void setClipRect(const Rect* pixels) override;
  bool drawsPixels() const override { return true; }
  int frameCount() const override { return m_Frames; }

  int supersampling() const { return m_Supersampling; }

 protected:
  explicit SdlRenderBackend(int supersampling);
  // Hands the back end its renderer (owned from then on, or not).
  void adoptRenderer(SDL_Renderer* renderer, bool owned);
  SDL_Renderer* sdlRenderer() const { return m_Renderer; }
  // Clears the current target to the colour; called by beginFrame.
  void clear(Color colour);
  // Ends a frame: counts it and lets unused texture copies go.
  void finishFrame();
  void setSupersampling(int factor) { m_Supersampling = factor; }

 private:
  struct UploadedTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    int lastUsedFrame = 0;
  };

  SDL_Texture* uploaded(const Texture& texture);
  void releaseStaleTextures();
  void appendVertex(const RenderVertex& vertex);
  void appendTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, bool repeat);
  void appendRepeatingTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c);
  void flush(SDL_Texture* texture, BlendMode blend);

  SDL_Renderer* m_Renderer = nullptr;
  bool m_bOwnsRenderer = false;
  int m_Supersampling = 1;
  int m_Frames = 0;
  std::unordered_map<std::uint64_t, UploadedTexture> m_Textures;
  std::vector<SDL_Vertex> m_Vertices;
};

}  // namespace engine
