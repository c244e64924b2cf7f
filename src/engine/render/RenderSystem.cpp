/*
 * Drives a frame from the engine's callbacks through a back end: the world seen by the main
 * camera, then the interface, then the overlays. The same drawing path serves the live back end
 * and a software one kept for screenshots, so both show the same scene. Saving a shown frame spans
 * several frames: the request is stored, its pixels are taken after a draw and handed to a writer,
 * and the caller is told at a later frame start. Requests and results are matched purely by order,
 * so the queue of callbacks must stay in step with the writer.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/BlurBehind.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenPainter.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/render/TextureCache.h"
#include "engine/render/internal/ShownFrameWriter.h"

namespace engine {
namespace {

constexpr Color kNoCameraColour = Color::black();
// A component destroyed this frame is listed until the frame ends, but no
// longer drawn.
bool isLive(const Component* component) {
  return component && !component->isPendingDestroy() && component->isActiveAndEnabled();
}

// Drawers of one kind (interface or overlay) on live components, lowest depth
// first and in creation order among equals.
template <class Drawer, class Depth>
std::vector<Drawer*> liveDrawersByDepth(const std::vector<Drawer*>& all, Depth depth) {
  std::vector<Drawer*> drawers;
  // The cast goes sideways from the drawer interface to Component; a drawer that is not a
  // component gives null and is left out.
  std::copy_if(all.begin(), all.end(), std::back_inserter(drawers),
               [](Drawer* drawer) { return isLive(dynamic_cast<const Component*>(drawer)); });
  // A stable sort is needed because depth is the only key: it leaves equals in the order they were
  // listed.
  std::stable_sort(drawers.begin(), drawers.end(),
                   [&](const Drawer* a, const Drawer* b) { return depth(*a) < depth(*b); });
  return drawers;
}

}  // namespace

RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend)
    : m_Engine(engine), m_Backend(backend ? std::move(backend) : std::make_unique<NullRenderBackend>()) {
  m_Engine.addSystem(*this);
  m_Engine.services().provide(*this);
}

RenderSystem::~RenderSystem() {
  // A screenshot asked for last, as at the end of a run, is on disk before
  // the game goes.
  finishSavingShownFrames();
  m_Engine.removeSystem(*this);
  m_Engine.services().withdraw(*this);
}

void RenderSystem::onFrameStart() {
  TextureCache::drawFor(m_Engine.screen());
  // Textures that have just arrived make this frame's draw slow, so the engine is warned before it
  // happens.
  if (TextureCache::deliverDrawings() > 0) m_Engine.expectLongFrame();
  tellWrittenFrames();
}

void RenderSystem::onDraw() {
  // A back end that shows nothing (headless runs) is spared the geometry:
  // renderers' bounds are known without drawing.
  if (m_ShownFrameRequest) m_Backend->keepNextShownFrame();
  if (!m_Backend->drawsPixels()) {
    // The empty frame is still begun and ended so that the back end's frame count goes on rising.
    m_Backend->beginFrame(m_Engine.screen().width, m_Engine.screen().height, kNoCameraColour);
    m_Backend->endFrame();
  } else {
    drawFrame(*m_Backend);
  }
  if (m_ShownFrameRequest) deliverShownFrame();
}

void RenderSystem::drawFrame(RenderBackend& backend) {
  // Screenshots come through here too, so after one the statistics describe the screenshot's
  // frame.
  m_Statistics = {};
  const Screen& screen = m_Engine.screen();
  const Camera* camera = Camera::main(m_Engine.world());
  backend.beginFrame(screen.width, screen.height, camera ? camera->backgroundColor() : kNoCameraColour);
  const BlurBehind* blur = activeBlur();
  if (blur) backend.beginBlurredPart(blur->forFrameHeight(screen.height));
  if (camera) drawWorld(backend, *camera);
  // A renderer or drawer may leave its clip rectangle set; lifting it between passes keeps it from
  // cutting off the next one.
  backend.setClipRect(nullptr);
  drawInterface(backend, blur);
  backend.setClipRect(nullptr);
  drawOverlays(backend);
  backend.setClipRect(nullptr);
  backend.endFrame();
}

std::vector<const Renderer*> RenderSystem::visibleRenderersInDrawOrder(const Camera& camera) {
  const Rect view = camera.viewRect();
  std::vector<const Renderer*> visible;
  m_Statistics.renderersConsidered = 0;
  for (const Renderer* renderer : m_Renderers.in(m_Engine.world())) {
    if (!isLive(renderer)) continue;
    ++m_Statistics.renderersConsidered;
    if (renderer->bounds().overlaps(view)) visible.push_back(renderer);
  }
  // Layer decides first, then order, then creation: layer 0 with order 5 is drawn before layer 1
  // with order -3. Later ones cover earlier ones.
  std::sort(visible.begin(), visible.end(), [](const Renderer* a, const Renderer* b) {
    return std::make_tuple(a->sortingLayerIndex(), a->sortingOrder(), a->creationNumber()) <
           std::make_tuple(b->sortingLayerIndex(), b->sortingOrder(), b->creationNumber());
  });
  return visible;
}

void RenderSystem::drawWorld(RenderBackend& backend, const Camera& camera) {
  const std::vector<const Renderer*> renderers = visibleRenderersInDrawOrder(camera);
  m_Statistics.renderersDrawn = static_cast<int>(renderers.size());
  DrawContext context(backend, camera.worldToPixels(m_Engine.screen().width, m_Engine.screen().height));
  for (const Renderer* renderer : renderers) renderer->draw(context);
}

const BlurBehind* RenderSystem::activeBlur() {
  // Only one blur applies per frame: the first live one that is on, in listing order.
  for (const BlurBehind* blur : m_Blurs.in(m_Engine.world())) {
    if (isLive(blur) && blur->isOn()) return blur;
  }
  return nullptr;
}

void RenderSystem::drawInterface(RenderBackend& backend, const BlurBehind* blur) {
  ScreenPainter painter(backend, m_Engine.screen().width, m_Engine.screen().height);
  const auto drawers = liveDrawersByDepth(m_InterfaceDrawers.in(m_Engine.world()),
                                          [](const InterfaceDrawer& d) { return d.interfaceDepth(); });
  m_Statistics.interfaceDrawers = static_cast<int>(drawers.size());
  auto blurNow = [&] {
    backend.blurFrame(blur->forFrameHeight(m_Engine.screen().height));
    backend.setClipRect(nullptr);
    m_Statistics.bBlurred = true;
    // Clears the function's own pointer, captured by reference, so that the frame is blurred at
    // most once.
    blur = nullptr;
  };
  for (InterfaceDrawer* drawer : drawers) {
    // With a blur depth of 0 and drawers at -5, 0 and 10, the first is drawn, the blur runs, and
    // the other two stay sharp.
    if (blur && drawer->interfaceDepth() >= blur->settings().blurredBelowDepth) blurNow();
    drawer->drawInterface(painter);
  }
  // Reached with the blur still pending when no drawer is at or above its depth, or there are no
  // drawers at all; the world is blurred all the same.
  if (blur) blurNow();
}

void RenderSystem::drawOverlays(RenderBackend& backend) {
  ScreenPainter painter(backend, m_Engine.screen().width, m_Engine.screen().height);
  const auto drawers = liveDrawersByDepth(m_OverlayDrawers.in(m_Engine.world()),
                                          [](const ScreenOverlayDrawer& d) { return d.overlayDepth(); });
  m_Statistics.overlayDrawers = static_cast<int>(drawers.size());
  for (ScreenOverlayDrawer* drawer : drawers) drawer->drawOverlay(painter);
}

bool RenderSystem::saveScreenshot(const std::string& path) {
  std::string failure;
  if (saveScreenshot(path, failure)) return true;
  Log::error(format("Cannot write the screenshot \"{0}\": {1}", path, failure));
  return false;
}

bool RenderSystem::saveScreenshot(const std::string& path, std::string& failure) {
  return drawSoftwareFrame().savePng(path, failure);
}

SoftwareRenderBackend& RenderSystem::drawSoftwareFrame() {
  // Every picture shows whole in a screenshot: those being drawn beside the
  // game are waited for, and one first asked for while drawing is drawn then.
  const bool bInBackground = TextureCache::rasterisesInBackground();
  // The setting is shared by the whole texture cache, so the previous value is put back after
  // drawing; otherwise later frames of the game would stop to draw their pictures.
  TextureCache::rasteriseInBackground(false);
  TextureCache::deliverDrawings(true);
  if (!m_ScreenshotBackend) m_ScreenshotBackend = std::make_unique<SoftwareRenderBackend>();
  drawFrame(*m_ScreenshotBackend);
  TextureCache::rasteriseInBackground(bInBackground);
  return *m_ScreenshotBackend;
}

void RenderSystem::saveNextShownFrame(std::string path, std::function<void(bool bSaved)> done) {
  // Only stores the request; onDraw() does the work around the next frame.
  m_ShownFrameRequest = ShownFrameRequest{std::move(path), std::move(done)};
}

void RenderSystem::deliverShownFrame() {
  ShownFrameRequest request = std::move(*m_ShownFrameRequest);
  // Cleared before the work starts, so one request yields one picture and the next frame is not
  // captured again.
  m_ShownFrameRequest.reset();
  ShownFrame frame;
  if (!m_Backend->takeShownFrame(frame)) drawSoftwareFrame().takeShownFrame(frame);
  if (!m_ShownFrameWriter) m_ShownFrameWriter = std::make_unique<ShownFrameWriter>();
  m_ShownFrameWriter->write(std::move(frame), std::move(request.path));
  // Queued even when the callback is empty, because tellWrittenFrames() takes one entry for each
  // result.
  m_ShownFramesBeingWritten.push_back(std::move(request.done));
}

void RenderSystem::tellWrittenFrames() {
  if (!m_ShownFrameWriter) return;
  for (const ShownFrameWriter::Written& written : m_ShownFrameWriter->takeWritten()) {
    if (!written.bSaved) Log::error(format("Cannot write the screenshot \"{0}\": {1}", written.path, written.failure));
    const std::function<void(bool)> done = std::move(m_ShownFramesBeingWritten.front());
    // The entry leaves the queue before its callback runs, so the callback finds only those still
    // waiting.
    m_ShownFramesBeingWritten.pop_front();
    if (done) done(written.bSaved);
  }
}

void RenderSystem::finishSavingShownFrames() {
  if (!m_ShownFrameWriter) return;
  const bool bFinished = m_ShownFrameWriter->finish(ShownFrameWriter::kLongestWaitAtEnd);
  // Frames that did get written in time are told their real result, even when the wait ran out;
  // only the rest are told false below.
  tellWrittenFrames();
  if (bFinished) return;
  Log::error(format("Cannot write the screenshot: it took more than {0} s, the game went on without it",
                    ShownFrameWriter::kLongestWaitAtEnd.count()));
  // The writer goes on with them alone, and what it comes to is no one's.
  m_ShownFrameWriter.reset();
  // The queue is emptied before the first call, so a callback that changes it does not disturb
  // this loop.
  for (const std::function<void(bool)>& done : std::exchange(m_ShownFramesBeingWritten, {})) {
    if (done) done(false);
  }
}

}  // namespace engine
