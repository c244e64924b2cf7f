#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ScreenPainter.h"

namespace engine {

class BlurBehind;
class Camera;
class Renderer;
class ShownFrameWriter;
class SoftwareRenderBackend;

// What the last frame drew, for tests and the frame report.
struct RenderStatistics {
  int renderersConsidered = 0;  // enabled renderers on active objects
  int renderersDrawn = 0;       // of those, the ones the camera saw
  int interfaceDrawers = 0;
  int overlayDrawers = 0;
  bool bBlurred = false;  // the world was blurred behind the interface
};

// Draws the world each frame: the main camera's background, then every
// enabled renderer on an active object that the camera sees, back to front
// (draw layer, order, creation); then the interface drawers, with the blur
// when a blur-behind effect is on (after the world and the drawers below its
// depth, which the back end is told up front will be blurred); then the
// screen overlays. The frame has the size of engine.screen(). It joins the
// engine's systems when made and leaves them when destroyed.
class RenderSystem : public EngineSystem {
 public:
  // Without a back end, frames go to the null one.
  RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend);
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // Drawings finished on the drawing threads join their textures here, before
  // the frame's sound is mixed: their first draw makes the frame long, so the
  // sound is fed ahead. Shown frames written since are told too.
  void onFrameStart() override;
  void onDraw() override;
  // The current world drawn into any back end, at the screen's size.
  void drawFrame(RenderBackend& backend);

  // The current world drawn by the software renderer and written as a PNG of
  // the screen's size; false, with why in failure, when it cannot be.
  bool saveScreenshot(const std::string& path, std::string& failure);
  // The same, with the failure logged as an error.
  bool saveScreenshot(const std::string& path);

  // Writes the next frame the player sees, as it reaches the screen, as a
  // PNG at `path` (through a temporary beside it, so that no reader ever
  // sees half of one) and tells `done` whether it was written, at the start
  // of a later frame: the frame's pixels are copied when it is shown, and
  // encoded and written beside the game. A failure is logged as an error.
  // Where nothing is shown (headless), the frame the software renderer draws.
  void saveNextShownFrame(std::string path, std::function<void(bool bSaved)> done);
  // Waits (at most some seconds) for the shown frames
  // being written and tells their `done` now; one still not written by then
  // is told as not saved. The render system does so as it goes.
  void finishSavingShownFrames();

  RenderBackend& backend() const { return *m_Backend; }
  const RenderStatistics& lastFrameStatistics() const { return m_Statistics; }

  // The renderers the camera sees, in draw order (what drawFrame draws).
  std::vector<const Renderer*> visibleRenderersInDrawOrder(const Camera& camera);

 private:
  void drawWorld(RenderBackend& backend, const Camera& camera);
  // The interface drawers, with the blur (when one is on) after those below its depth.
  void drawInterface(RenderBackend& backend, const BlurBehind* blur);
  const BlurBehind* activeBlur();
  void drawOverlays(RenderBackend& backend);
  // The current world drawn by the software renderer (every picture whole).
  SoftwareRenderBackend& drawSoftwareFrame();
  void deliverShownFrame();
  // Tells `done` of the shown frames written (with a failure logged).
  void tellWrittenFrames();

  Engine& m_Engine;
  std::unique_ptr<RenderBackend> m_Backend;
  std::unique_ptr<SoftwareRenderBackend> m_ScreenshotBackend;  // made at the first screenshot
  RenderStatistics m_Statistics;
  struct ShownFrameRequest {
    std::string path;
    std::function<void(bool)> done;
  };
  std::optional<ShownFrameRequest> m_ShownFrameRequest;
  std::unique_ptr<ShownFrameWriter> m_ShownFrameWriter;
  std::deque<std::function<void(bool)>> m_ShownFramesBeingWritten;  // their `done`, in the order handed over
  ComponentsOfKind<Renderer> m_Renderers;
  ComponentsOfKind<InterfaceDrawer> m_InterfaceDrawers;
  ComponentsOfKind<ScreenOverlayDrawer> m_OverlayDrawers;
  ComponentsOfKind<BlurBehind> m_Blurs;
};

}  // namespace engine
