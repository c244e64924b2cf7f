#pragma once

#include <memory>

#include "engine/render/SdlRenderBackend.h"

struct SDL_Texture;

namespace engine {

class Window;

// Draws into the window with SDL's accelerated renderer, in step with the
// display (vsync). When the renderer can draw into textures, the frame is
// drawn `supersampling` times larger and reduced with linear filtering as it
// is shown; otherwise straight into the window. The frame follows the
// window's size as it is resized.
class WindowRenderBackend : public SdlRenderBackend {
 public:
  // Null, with an error logged, when the window has no usable renderer.
  static std::unique_ptr<WindowRenderBackend> create(Window& window, int supersampling = 2);
  ~WindowRenderBackend() override;

  void beginFrame(int width, int height, Color clearColour) override;
  void endFrame() override;

 private:
  explicit WindowRenderBackend(int supersampling);
  bool prepareTarget(int width, int height);

  SDL_Texture* m_Target = nullptr;  // the supersampled frame, when targets work
  int m_TargetWidth = 0;
  int m_TargetHeight = 0;
  bool m_bTargetsWork = true;
};

}  // namespace engine
