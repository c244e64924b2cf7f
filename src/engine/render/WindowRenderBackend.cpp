/*
 * Draws frames into an SDL window in one of two ways, settled once in create(): through an
 * accelerated SDL renderer, or through the engine's own rasteriser, whose picture is copied to the
 * window's surface. The drawing calls test m_Rasterizer to pick their way. beginFrame() sets
 * m_PositionScale, by which later vertices, clips and blur radii are multiplied, so it has to come
 * first in a frame; endFrame() shows the result. On the rasteriser's way, the time each frame took
 * steers the scale at which later frames are drawn. On SDL's way, uploaded copies of textures are
 * held by texture id and let go when long unused.
 */
#include "engine/render/WindowRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/BandWorkers.h"
#include "engine/render/internal/ProcessorGraphics.h"
#include "engine/render/internal/RepeatSplitter.h"
#include "engine/render/internal/TextureFiles.h"

namespace engine {
namespace {

// Uploaded textures not drawn for this many frames are let go.
constexpr int kFramesBeforeForgetting = 600;

SDL_BlendMode sdlBlendMode(BlendMode blend) {
  switch (blend) {
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MUL;
    case BlendMode::Alpha:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

// Clamped before scaling, so a channel above 1 gives 255 rather than wrapping round; 0.5 becomes
// 127.5 and rounds to 128.
Uint8 toByte(float channel) { return static_cast<Uint8>(std::lround(clamp01(channel) * 255.0f)); }

// A blur's reach is in the pixels of the frame it softens.
BlurSettings scaledBlur(BlurSettings settings, float scale) {
  settings.radiusPixels *= scale;
  return settings;
}

// The edges count as inside, so a picture shown exactly once, from 0 to 1, is drawn without being
// split.
bool withinUnitSquare(Vector2 uv) { return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1; }

// The GL_RENDERER of the OpenGL renderer just made, when Mesa draws it on the
// processor; empty otherwise, and when the player chose SDL's driver
// (SDL_RENDER_DRIVER), which is then kept as chosen.
std::string processorDrawnOpenGl() {
  const char* chosenDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  // glGetString answers only for a current context, and without one there is no OpenGL renderer to
  // ask about.
  if ((chosenDriver && *chosenDriver) || !SDL_GL_GetCurrentContext()) return {};
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return {};
  const std::string glRenderer(reinterpret_cast<const char*>(name));
  return isDrawnByProcessor(glRenderer) ? glRenderer : std::string();
}

// SDL's software renderer shows its picture through the window's surface,
// which SDL would back with an OpenGL texture of its own: drawn by the
// processor here, that costs a quarter of the game's time at 1440p. The
// window system's own surface (shared memory under X11) only copies. A
// choice the player made (SDL_FRAMEBUFFER_ACCELERATION) is kept.
void showWithoutOpenGl() { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); }

// An accelerated SDL renderer, unless there is plainly no graphics device to
// accelerate it (and the player chose no driver of SDL's).
SDL_Renderer* acceleratedRenderer(Window& window) {
  const char* chosenDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (!(chosenDriver && *chosenDriver) && !mayHaveGraphicsDevice()) return nullptr;
  SDL_Renderer* renderer = SDL_CreateRenderer(
      window.sdlWindow(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  // The second try is for drivers that cannot draw into textures. Supersampling needs such a
  // target, so beginFrame() then falls back to drawing straight to the window.
  if (!renderer) renderer = SDL_CreateRenderer(window.sdlWindow(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  return renderer;
}

}  // namespace

// Null when neither way works. The supersampling applies to the SDL renderer only and the fixed
// draw scale to the rasteriser only; each is replaced by a neutral value on the other way.
std::unique_ptr<WindowRenderBackend> WindowRenderBackend::create(Window& window, int supersampling,
                                                                std::optional<float> fixedDrawScale) {
  SDL_Renderer* renderer = acceleratedRenderer(window);
  SDL_RendererInfo info{};
  if (renderer) SDL_GetRendererInfo(renderer, &info);
  const std::string processorGraphics = renderer ? processorDrawnOpenGl() : std::string();
  // The flags are checked again because a driver named in SDL's hint is made whatever flags were
  // asked for, and that may be SDL's software renderer. An OpenGL that the processor draws is
  // turned down too, although SDL calls it accelerated.
  if (renderer && (info.flags & SDL_RENDERER_ACCELERATED) != 0 && processorGraphics.empty()) {
    Log::info(format("Drawing with SDL's \"{0}\" renderer", info.name ? info.name : "unknown"));
    return std::unique_ptr<WindowRenderBackend>(
        new WindowRenderBackend(window, renderer, std::max(1, supersampling), std::nullopt));
  }
  // The order matters: SDL does not allow a window's surface to be used beside a renderer on the
  // same window, and the hint must be set before SDL first makes that surface.
  if (renderer) SDL_DestroyRenderer(renderer);
  showWithoutOpenGl();
  if (!SDL_GetWindowSurface(window.sdlWindow())) {
    Log::error(format("Cannot draw in the window: {0}", SDL_GetError()));
    return nullptr;
  }
  const std::string why = processorGraphics.empty() ? "no graphics card"
                                                     : format("OpenGL is drawn by the processor here, {0}", processorGraphics);
  Log::info(format("Drawing with the engine's rasteriser into the window's own surface ({0})", why));
  return std::unique_ptr<WindowRenderBackend>(new WindowRenderBackend(window, nullptr, 1, fixedDrawScale));
}

// Takes ownership of the renderer, which the destructor destroys. A null renderer is what makes
// this back end use the rasteriser.
WindowRenderBackend::WindowRenderBackend(Window& window, SDL_Renderer* renderer, int supersampling,
                                         std::optional<float> fixedDrawScale)
    : m_Window(window), m_Renderer(renderer), m_Supersampling(supersampling), m_DrawScale(fixedDrawScale) {
  if (!renderer) m_Rasterizer = std::make_unique<SoftwareRasterizer>();
  if (fixedDrawScale && !renderer) {
    Log::info(format("The window's frames are drawn at {0} of its size, as set", m_DrawScale.scale()));
  }
}

// The textures go before the renderer, because destroying a renderer frees its textures too and
// their pointers would be dangling afterwards.
WindowRenderBackend::~WindowRenderBackend() {
  keepDrawScale();
  for (auto& [id, uploadedTexture] : m_Textures) SDL_DestroyTexture(uploadedTexture.texture);
  for (const BlurLevel& level : m_BlurLevels) SDL_DestroyTexture(level.texture);
  if (m_ReadBack) SDL_DestroyTexture(m_ReadBack);
  if (m_Frame) SDL_DestroyTexture(m_Frame);
  if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
}

// Keeps one texture from frame to frame and makes a new one only when the size changes. After a
// failure the recorded size is 0 and m_Frame is null, so no later call can take the old size for a
// match.
SDL_Texture* WindowRenderBackend::frameTexture(int width, int height, bool drawnInto) {
  if (m_Frame && m_FrameTextureWidth == width && m_FrameTextureHeight == height) return m_Frame;
  if (m_Frame) SDL_DestroyTexture(m_Frame);
  m_Frame = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888,
                              drawnInto ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STREAMING, width, height);
  m_FrameTextureWidth = m_Frame ? width : 0;
  m_FrameTextureHeight = m_Frame ? height : 0;
  if (!m_Frame) {
    Log::warning(format("No {0}x{1} frame texture ({2}): drawing without supersampling", width, height, SDL_GetError()));
    return nullptr;
  }
  SDL_SetTextureScaleMode(m_Frame, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(m_Frame, SDL_BLENDMODE_NONE);
  return m_Frame;
}

void WindowRenderBackend::beginFrame(int width, int height, Color clearColour) {
  // At least one pixel each way, since the sizes are divisors further down and a texture cannot be
  // empty.
  width = std::max(1, width);
  height = std::max(1, height);
  if (m_Rasterizer) {
    startDrawScale(width, height);
    // The clock starts after startDrawScale(), so that reading a kept scale from disk at the first
    // frame does not count as drawing time.
    m_FrameStart = std::chrono::steady_clock::now();
    const float scale = m_DrawScale.scale();
    m_PositionScale = {scale, scale};
    // A 2560x1440 window at a scale of 0.75 is drawn at 1920x1080 and stretched when it is shown.
    const int drawnWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int drawnHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    if (drawnWidth != m_Rasterizer->width() || drawnHeight != m_Rasterizer->height()) {
      m_Rasterizer->resize(drawnWidth, drawnHeight);
    }
    m_Rasterizer->setClip(nullptr);
    m_Rasterizer->clear(clearColour);
    return;
  }
  int outputWidth = width, outputHeight = height;
  SDL_GetRendererOutputSize(m_Renderer, &outputWidth, &outputHeight);
  SDL_Texture* target = nullptr;
  if (m_Supersampling > 1 && m_bTargetsWork) {
    target = frameTexture(width * m_Supersampling, height * m_Supersampling, true);
    // Once this turns false it stays so: the test above is then never passed again, and the back
    // end draws without supersampling for the rest of its life instead of failing at each frame.
    m_bTargetsWork = target && SDL_SetRenderTarget(m_Renderer, target) == 0;
    if (!m_bTargetsWork) target = nullptr;
  }
  if (target) {
    m_PositionScale = {static_cast<float>(m_Supersampling), static_cast<float>(m_Supersampling)};
  } else {
    SDL_SetRenderTarget(m_Renderer, nullptr);
    // The output can have more pixels than the window has units, as on high-density displays: 2560
    // output pixels over a width of 1280 give a scale of 2. If SDL could not tell the output's
    // size, the scale is 1.
    m_PositionScale = {static_cast<float>(outputWidth) / width, static_cast<float>(outputHeight) / height};
  }
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(m_Renderer, toByte(clearColour.r), toByte(clearColour.g), toByte(clearColour.b), 255);
  SDL_RenderClear(m_Renderer);
}

// Gives SDL's copy of a texture, creating it at first use and sending the pixels again only when
// the version has moved on. Null when SDL cannot create it; the entry is then removed, so the next
// draw tries afresh.
SDL_Texture* WindowRenderBackend::uploaded(const Texture& texture) {
  UploadedTexture& entry = m_Textures[texture.id()];
  entry.lastUsedFrame = m_Frames;
  if (!entry.texture) {
    entry.texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                      texture.height());
    if (!entry.texture) {
      Log::error(format("Cannot upload a {0}x{1} texture: {2}", texture.width(), texture.height(), SDL_GetError()));
      m_Textures.erase(texture.id());
      return nullptr;
    }
  }
  if (entry.version != texture.version()) {
    // The last argument is the length of a row in bytes, four to a pixel: 1024 for a picture 256
    // wide.
    SDL_UpdateTexture(entry.texture, nullptr, bledPixelsOf(texture).data(), texture.width() * 4);
    entry.version = texture.version();
  }
  // Set at every use, because changing a texture's filter does not change its version and would
  // otherwise go unnoticed.
  SDL_SetTextureScaleMode(entry.texture,
                          texture.filter() == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return entry.texture;
}

const std::vector<Rgba8>& WindowRenderBackend::bledPixelsOf(const Texture& texture) {
  // SDL blends straight alpha, so a filtered edge pulls in the colour of the
  // transparent texels beside it: they need their neighbours' colour, which
  // pictures from files have already and generated ones, text, may not.
  if (texture.transparentPixelsBled()) return texture.pixels();
  // The bleeding is done on a copy, since the texture is shared and const. The reference returned
  // to this buffer holds good only until the next texture is bled.
  m_UploadPixels = texture.pixels();
  bleedColourIntoTransparentPixels(m_UploadPixels, texture.width(), texture.height());
  return m_UploadPixels;
}

void WindowRenderBackend::releaseStaleTextures() {
  std::erase_if(m_Textures, [&](auto& entry) {
    // A texture last drawn in frame 100 is kept while the count is 700 and destroyed when it
    // reaches 701.
    if (m_Frames - entry.second.lastUsedFrame <= kFramesBeforeForgetting) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

void WindowRenderBackend::appendVertex(const RenderVertex& vertex) {
  m_Vertices.push_back({{vertex.position.x * m_PositionScale.x, vertex.position.y * m_PositionScale.y},
                        {toByte(vertex.color.r), toByte(vertex.color.g), toByte(vertex.color.b), toByte(vertex.color.a)},
                        {vertex.uv.x, vertex.uv.y}});
}

// The geometry call is told nothing of a texture's wrapping, so a triangle reaching beyond the
// picture is first cut at the lines where the picture repeats, in each direction that does.
// Without a texture the coordinates have no effect, and the triangle goes through whole.
void WindowRenderBackend::appendTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c,
                                         const Texture* texture) {
  if (!texture || (withinUnitSquare(a.uv) && withinUnitSquare(b.uv) && withinUnitSquare(c.uv))) {
    for (const RenderVertex* corner : {&a, &b, &c}) appendVertex(*corner);
    return;
  }
  m_Pieces.clear();
  splitAtRepeatLines(a, b, c, texture->wrapU() == TextureWrap::Repeat, texture->wrapV() == TextureWrap::Repeat,
                     m_Pieces);
  for (const RenderVertex& corner : m_Pieces) appendVertex(corner);
}

void WindowRenderBackend::drawTriangles(const TriangleBatch& batch) {
  if (m_Rasterizer) {
    if (m_PositionScale.x == 1) {
      m_Rasterizer->drawTriangles(batch);
      return;
    }
    // The batch belongs to the caller, so its vertices are scaled in a copy whose memory is reused
    // from draw to draw. One factor serves both axes, as beginFrame() sets them equal for the
    // rasteriser.
    m_ScaledVertices.assign(batch.vertices.begin(), batch.vertices.end());
    for (RenderVertex& vertex : m_ScaledVertices) vertex.position *= m_PositionScale.x;
    m_Rasterizer->drawTriangles({m_ScaledVertices, batch.indices, batch.texture, batch.blend, batch.smoothOuterEdges});
    return;
  }
  SDL_Texture* texture = batch.texture ? uploaded(*batch.texture) : nullptr;
  // A texture that could not be uploaded drops the whole batch; going on would paint its triangles
  // in plain vertex colours.
  if (batch.texture && !texture) return;
  m_Vertices.clear();
  const auto vertexCount = static_cast<int>(batch.vertices.size());
  // One or two indices left over at the end are ignored: seven indices give two triangles.
  for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
    const int i0 = batch.indices[i], i1 = batch.indices[i + 1], i2 = batch.indices[i + 2];
    // A triangle with an index outside the vertices is left out, and the rest of the batch is
    // still drawn.
    if (std::min({i0, i1, i2}) < 0 || std::max({i0, i1, i2}) >= vertexCount) continue;
    appendTriangle(batch.vertices[i0], batch.vertices[i1], batch.vertices[i2], batch.texture);
  }
  if (m_Vertices.empty()) return;
  // SDL takes the blend mode from the texture when there is one and from the renderer's draw state
  // when there is none, so the mode must be set on the one that will be read.
  if (texture) {
    SDL_SetTextureBlendMode(texture, sdlBlendMode(batch.blend));
  } else {
    SDL_SetRenderDrawBlendMode(m_Renderer, sdlBlendMode(batch.blend));
  }
  // No index list is passed: the corners were written out in drawing order, three to a triangle.
  if (SDL_RenderGeometry(m_Renderer, texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()), nullptr, 0) != 0) {
    Log::error(format("SDL could not draw {0} triangles: {1}", m_Vertices.size() / 3, SDL_GetError()));
  }
}

// The rectangle is in the frame's own units, as vertices are, and is scaled likewise; null lifts
// the clip. The rasteriser gets fractional edges, while SDL takes whole pixels, so there each
// value is rounded.
void WindowRenderBackend::setClipRect(const Rect* pixels) {
  if (m_Rasterizer) {
    if (!pixels) {
      m_Rasterizer->setClip(nullptr);
      return;
    }
    const Rect drawn{pixels->x * m_PositionScale.x, pixels->y * m_PositionScale.y, pixels->width * m_PositionScale.x,
                     pixels->height * m_PositionScale.y};
    m_Rasterizer->setClip(&drawn);
    return;
  }
  if (!pixels) {
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    return;
  }
  const SDL_Rect clip{static_cast<int>(std::lround(pixels->x * m_PositionScale.x)),
                      static_cast<int>(std::lround(pixels->y * m_PositionScale.y)),
                      static_cast<int>(std::lround(pixels->width * m_PositionScale.x)),
                      static_cast<int>(std::lround(pixels->height * m_PositionScale.y))};
  SDL_RenderSetClipRect(m_Renderer, &clip);
}

// Does nothing with an SDL renderer, where the whole of the blur happens in blurFrame().
void WindowRenderBackend::beginBlurredPart(const BlurSettings& settings) {
  if (m_Rasterizer) m_Rasterizer->beginBlurredPart(scaledBlur(settings, m_PositionScale.x));
}

// A frame held in a texture can be blurred by drawing it into others on the graphics card; one
// drawn straight to the window has to be fetched back first.
void WindowRenderBackend::blurFrame(const BlurSettings& settings) {
  if (m_Rasterizer) {
    m_Rasterizer->blur(scaledBlur(settings, m_PositionScale.x));
  } else if (drawingIntoFrameTexture()) {
    blurOnGraphicsCard(settings);
  } else {
    blurByReadingBack(settings);
  }
}

// Each level keeps its texture between frames and replaces it when the size changes. The result
// may be null, and the caller then makes do with the levels it has.
SDL_Texture* WindowRenderBackend::blurLevel(std::size_t level, int width, int height) {
  if (m_BlurLevels.size() <= level) m_BlurLevels.resize(level + 1);
  BlurLevel& entry = m_BlurLevels[level];
  if (entry.texture && entry.width == width && entry.height == height) return entry.texture;
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  entry = {SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height), width,
           height};
  if (entry.texture) {
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_NONE);
  }
  return entry.texture;
}

void WindowRenderBackend::blurOnGraphicsCard(const BlurSettings& settings) {
  // Each halving doubles the reach of the final enlargement: stop when the
  // smallest picture's pixel is about half the radius.
  const float radius = settings.radiusPixels * m_PositionScale.x;
  // A radius of 16 gives log2(8), so three halvings, and a 1920x1080 frame shrinks to 240x135.
  // Radii of 4 and less give one level, and six is the limit however large the radius.
  const int levels = std::clamp(static_cast<int>(std::lround(std::log2(std::max(2.0f, radius / 2)))), 1, 6);
  std::vector<SDL_Texture*> chain{m_Frame};
  int width = m_FrameTextureWidth, height = m_FrameTextureHeight;
  // Stopping at two pixels keeps either side from being halved to nothing.
  for (int level = 0; level < levels && width > 2 && height > 2; ++level) {
    width /= 2;
    height /= 2;
    SDL_Texture* smaller = blurLevel(static_cast<std::size_t>(level), width, height);
    if (!smaller) break;
    chain.push_back(smaller);
  }
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  // Down the chain and back up, each copy stretched over its whole target with linear filtering,
  // which does the softening. The way up ends in m_Frame, so it is again the target for whatever
  // the frame draws next. With no smaller texture to be had, neither loop runs and the frame is
  // only dimmed.
  for (std::size_t i = 1; i < chain.size(); ++i) {
    SDL_SetRenderTarget(m_Renderer, chain[i]);
    SDL_RenderCopy(m_Renderer, chain[i - 1], nullptr, nullptr);
  }
  for (std::size_t i = chain.size() - 1; i > 0; --i) {
    SDL_SetRenderTarget(m_Renderer, chain[i - 1]);
    SDL_RenderCopy(m_Renderer, chain[i], nullptr, nullptr);
  }
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  veil(settings.dim);
}

// Takes the output to the processor, blurs it there and draws it back over the window. The
// processor must wait for the graphics card to finish, which makes this the costly way.
void WindowRenderBackend::blurByReadingBack(const BlurSettings& settings) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(m_Renderer, &width, &height) != 0 || width <= 0 || height <= 0) return;
  m_ReadBackPixels.resize(static_cast<std::size_t>(width) * height);
  if (SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, m_ReadBackPixels.data(), width * 4) != 0) {
    veil(settings.dim);  // the world stays sharp, but the page still stands out
    return;
  }
  m_FrameBlur.apply(m_ReadBackPixels, width, height, scaledBlur(settings, m_PositionScale.x));
  // A texture of the right size is used again. If creation fails, m_ReadBack is null and the next
  // call tries once more, whatever size was recorded.
  if (!m_ReadBack || m_ReadBackWidth != width || m_ReadBackHeight != height) {
    if (m_ReadBack) SDL_DestroyTexture(m_ReadBack);
    m_ReadBack = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    m_ReadBackWidth = width;
    m_ReadBackHeight = height;
    if (m_ReadBack) SDL_SetTextureBlendMode(m_ReadBack, SDL_BLENDMODE_NONE);
  }
  if (!m_ReadBack) return;
  SDL_UpdateTexture(m_ReadBack, nullptr, m_ReadBackPixels.data(), width * 4);
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  // The texture has blending off, so the blurred picture replaces the sharp one instead of mixing
  // with it.
  SDL_RenderCopy(m_Renderer, m_ReadBack, nullptr, nullptr);
}

// Fills the whole of the current target; the alpha of the colour says how strongly it covers what
// is there.
void WindowRenderBackend::veil(Color dim) {
  SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(m_Renderer, toByte(dim.r), toByte(dim.g), toByte(dim.b), toByte(dim.a));
  SDL_RenderFillRect(m_Renderer, nullptr);
}

void WindowRenderBackend::presentSoftwareFrame() {
  m_Rasterizer->finish();
  // Asked for at every frame, because SDL makes a new surface when the window changes size and the
  // old pointer is then no longer valid.
  SDL_Surface* surface = SDL_GetWindowSurface(m_Window.sdlWindow());
  if (!surface) return;
  // These two formats lay out red, green and blue alike and differ only in whether the top byte is
  // alpha or unused, so the rasteriser can write to either directly. Other formats go through a
  // buffer and a conversion.
  const bool bSameFormat = surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                           surface->format->format == SDL_PIXELFORMAT_RGB888;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  if (bSameFormat) {
    // SDL gives the pitch in bytes and the copy counts in 32-bit pixels: a pitch of 7680 is a row
    // of 1920.
    m_Rasterizer->copyScaledTo(static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4);
  } else {
    m_SurfacePixels.resize(static_cast<std::size_t>(surface->w) * surface->h);
    m_Rasterizer->copyScaledTo(m_SurfacePixels.data(), surface->w, surface->h, surface->w);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, m_SurfacePixels.data(), surface->w * 4,
                      surface->format->format, surface->pixels, surface->pitch);
  }
  // Has to happen before the unlock, as it may read the surface's pixels.
  if (m_bKeepNextShownFrame) keepSurfacePixels(*surface, bSameFormat);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(m_Window.sdlWindow());
  m_Rasterizer->releaseUnusedTextures();
  // Comes last so that the time measured includes stretching the picture and handing it to the
  // window. A new scale takes effect at the next beginFrame().
  followDrawingTime();
}

void WindowRenderBackend::startDrawScale(int width, int height) {
  if (m_DrawScale.isFixed()) return;
  if (m_bDrawScaleStarted) {
    // The kept scale belongs to one window size. After a change of size it is let go, so that this
    // launch's last scale is not written down for a size it was not measured at.
    if (m_KeptDrawScale && !m_KeptDrawScale->isForWindow(width, height)) m_KeptDrawScale.reset();
    return;
  }
  m_bDrawScaleStarted = true;
  const int cores = BandWorkers::coresForThisProcess();
  m_KeptDrawScale = KeptDrawScale::forWindow(width, height, cores);
  const KeptDrawScale::Reading kept = m_KeptDrawScale ? m_KeptDrawScale->read() : KeptDrawScale::Reading{};
  // The guess is set first and stands unless a kept scale is found below. The added one counts the
  // game's own thread beside the helpers.
  m_DrawScale.startAt(DrawScale::firstGuessFor(width, height, BandWorkers::helpersForThisMachine() + 1));
  std::string why = format("guessed from its pixels over the drawing threads: no launch at {0}x{1} on {2} cores "
                           "has kept one yet",
                           width, height, cores);
  if (kept.scale) {
    m_DrawScale.startAt(*kept.scale);
    // Read back from m_DrawScale, so that keepDrawScale() compares two values from the same
    // source.
    m_StartingDrawScale = m_DrawScale.scale();
    why = format("as the last launch at {0}x{1} on {2} cores ended at", width, height, cores);
  } else if (!kept.damage.empty()) {
    Log::warning(format("The draw scale kept in {0} is damaged ({1}): it is written again",
                        m_KeptDrawScale->file().string(), kept.damage));
    why = "guessed from its pixels over the drawing threads: the kept one is damaged";
  }
  Log::info(format("The window's frames start at {0} of its size, {1}", m_DrawScale.scale(), why));
}

// The scale this launch ends at is the next one's start; written only when
// it moved from the kept one, so that most launches write nothing.
void WindowRenderBackend::keepDrawScale() {
  // There is nothing to write to with an SDL renderer, with a fixed scale, or after the window has
  // changed size.
  if (!m_KeptDrawScale || m_DrawScale.scale() == m_StartingDrawScale) return;
  if (std::string failure; !m_KeptDrawScale->keep(m_DrawScale.scale(), failure)) {
    Log::warning(format("{0}: the scale this launch ended at is not kept for the next", failure));
  }
}

void WindowRenderBackend::followDrawingTime() {
  const double drawMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_FrameStart).count();
  // Most of the work is in m_DrawScale, which gathers the times; the rest of this method only
  // reports a change of scale.
  if (!m_DrawScale.addFrame(drawMs)) return;
  // m_PositionScale still holds the scale of the frame just shown, so dividing by it gives back
  // the window's size: 1920 drawn at 0.75 is 2560, which at a new scale of 0.5 becomes 1280.
  const int width = std::lround(static_cast<float>(m_Rasterizer->width()) / m_PositionScale.x * m_DrawScale.scale());
  const int height = std::lround(static_cast<float>(m_Rasterizer->height()) / m_PositionScale.y * m_DrawScale.scale());
  Log::info(format("The window's frames took {0} ms to draw (the median of the last ones): drawn at {1}x{2} from now, "
                   "{3} of the window's size, and stretched over it",
                   std::lround(m_DrawScale.medianAtLastChange() * 10) / 10.0, width, height, m_DrawScale.scale()));
}

void WindowRenderBackend::endFrame() {
  if (m_Rasterizer) {
    presentSoftwareFrame();
    ++m_Frames;
    return;
  }
  if (m_bTargetsWork && m_Frame) {
    // The supersampled frame, reduced with linear filtering: at exactly half
    // size each window pixel is the average of a 2x2 block.
    SDL_SetRenderTarget(m_Renderer, nullptr);
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_RenderCopy(m_Renderer, m_Frame, nullptr, nullptr);
  }
  // The output must be read before it is presented, since SDL does not promise what the back
  // buffer holds afterwards.
  if (m_bKeepNextShownFrame) keepRendererOutput();
  SDL_RenderPresent(m_Renderer);
  ++m_Frames;
  releaseStaleTextures();
}

void WindowRenderBackend::keepSurfacePixels(const SDL_Surface& surface, bool bSameFormat) {
  // Lowered at once, so one request keeps one frame.
  m_bKeepNextShownFrame = false;
  ShownFrame frame{surface.w, surface.h, {}};
  if (bSameFormat) {
    frame.argb.reserve(static_cast<std::size_t>(surface.w) * surface.h);
    // Copied row by row because the surface's pitch may be longer than its visible pixels; the
    // kept frame has no such padding.
    for (int y = 0; y < surface.h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                              static_cast<std::ptrdiff_t>(y) * surface.pitch);
      frame.argb.insert(frame.argb.end(), row, row + surface.w);
    }
  } else {
    // On this way presentSoftwareFrame() has just filled the buffer with the same picture in ARGB,
    // tightly packed.
    frame.argb = m_SurfacePixels;
  }
  for (std::uint32_t& pixel : frame.argb) pixel |= 0xFF000000u;  // an RGB888 surface leaves alpha unset
  m_ShownFrame = std::move(frame);
}

void WindowRenderBackend::keepRendererOutput() {
  // Cleared before anything can fail, so a frame that cannot be read is not tried again at each
  // following one. A failure also leaves any frame kept earlier in place.
  m_bKeepNextShownFrame = false;
  ShownFrame frame;
  if (SDL_GetRendererOutputSize(m_Renderer, &frame.width, &frame.height) != 0) return;
  frame.argb.resize(static_cast<std::size_t>(frame.width) * frame.height);
  if (SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.argb.data(), frame.width * 4) != 0) {
    Log::warning(format("The window's frame could not be read back: {0}", SDL_GetError()));
    return;
  }
  m_ShownFrame = std::move(frame);
}

// Hands over the kept frame once: it is moved out, and the next call returns false until another
// is kept. On false the caller's frame is untouched.
bool WindowRenderBackend::takeShownFrame(ShownFrame& frame) {
  if (!m_ShownFrame) return false;
  frame = std::move(*m_ShownFrame);
  m_ShownFrame.reset();
  return true;
}

}  // namespace engine
