/*
 * Loads the picture in a routine that waits across frames. m_bStale joins the two ways in:
 * UpdateScreenshot raises it and reads at once if the component is active, otherwise the next
 * enabling does the read.
 */
#include "game/ui/UIScreenshot.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/TextureRequest.h"
#include "game/ui/GameScreenshot.h"

namespace game {

void UIScreenshot::UpdateScreenshot() {
  m_bStale = true;
  if (isActiveAndEnabled()) ReadIfStale();
}

void UIScreenshot::ReadIfStale() {
  if (!m_bStale) return;
  // Lowered before the routine starts, so enabling again during a load does not begin a second
  // one. A failed read is not tried again until UpdateScreenshot is called.
  m_bStale = false;
  startRoutine(LoadScreenshot());
}

engine::Routine UIScreenshot::LoadScreenshot() {
  const engine::DataFolder* folder = engine().dataFolder();
  if (!folder) co_return;
  const std::string path = folder->pathOf(GameScreenshot::kFileName).string();
  engine::Log::info("[Screenshot] " + path);
  std::unique_ptr<engine::TextureRequest> request = engine::TextureRequest::get("file://" + path);
  while (!request->isDone()) co_await engine::WaitForNextFrame{};
  if (!request->error().empty()) {
    // No screenshot taken yet is the usual case; a damaged one is not shown.
    engine::Log::warning("[Screenshot] The last screenshot is not shown: " + request->error());
  } else if (engine::Image* image = m_Image.get()) {
    const std::shared_ptr<engine::Texture>& texture = request->texture();
    // The rectangle spans the whole texture, whatever size the picture was taken at.
    image->setSprite(engine::Sprite(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
                                    {0.5f, 0.5f}, 100.0f));
    if (engine::GameObject* frame = m_Definition.Frame.get()) frame->setActive(true);
  }
  request.reset();
}

}  // namespace game
