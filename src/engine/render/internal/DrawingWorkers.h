#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/internal/DrawingCache.h"
#include "engine/render/internal/TextureFiles.h"

namespace engine {

// Threads that rasterise drawings while the game goes on: a scene's first
// frames show while its drawings are drawn, several at once, and kept on
// disk. The game's thread hands work over and takes what is finished; the
// threads touch no texture and log nothing.
class DrawingWorkers {
 public:
  struct Finished {
    std::shared_ptr<Texture> texture;           // the texture waiting for these pixels
    std::optional<RasterisedDrawing> drawing;   // none when it could not be drawn
    std::string failure;                        // why not, or why it could not be kept
  };

  explicit DrawingWorkers(int threads);
  ~DrawingWorkers();
  DrawingWorkers(const DrawingWorkers&) = delete;
  DrawingWorkers& operator=(const DrawingWorkers&) = delete;

  // Rasterises the drawing for the texture, keeping it in `keepIn` if given.
  void rasterise(std::shared_ptr<Texture> texture, std::string content, std::string path, float scale,
                 std::optional<DrawingCache> keepIn);
  // What finished since the last call; with `wait`, once all that was handed over is.
  std::vector<Finished> takeFinished(bool wait);
  bool busy() const;

 private:
  struct Job {
    std::shared_ptr<Texture> texture;
    std::string content;
    std::string path;
    float scale = 1;
    std::optional<DrawingCache> keepIn;
  };

  void serve();

  std::vector<std::thread> m_Threads;
  mutable std::mutex m_Mutex;
  std::condition_variable m_WorkReady;
  std::condition_variable m_WorkDone;
  std::deque<Job> m_Jobs;
  std::vector<Finished> m_Finished;
  int m_Running = 0;
  bool m_bStopping = false;
};

}  // namespace engine
