#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// Encodes kept frames as PNGs and writes them on a thread of its own, in the
// order they were handed over, so that a screenshot costs the game's frame
// only the copy of its pixels. Each is written beside its file and put in
// its place whole, so that no reader sees half of one, nor loses the last
// one to a full disk. The thread starts with the first frame, touches
// nothing of the game's and logs nothing: the game's thread takes what each
// write came to.
class ShownFrameWriter {
 public:
  struct Written {
    std::string path;
    bool bSaved = false;
    std::string failure;  // why not
  };

  ShownFrameWriter();
  // Frames still in hand (finish() was not waited for, or ran out) are
  // written on: the thread ends on its own after them, and an exit cuts
  // short a temporary, never the file.
  ~ShownFrameWriter();
  ShownFrameWriter(const ShownFrameWriter&) = delete;
  ShownFrameWriter& operator=(const ShownFrameWriter&) = delete;

  // Long enough for the largest window's frame on a slow disk.
  static constexpr std::chrono::seconds kLongestWaitAtEnd{10};

  void write(ShownFrame frame, std::string path);
  // What finished since the last call, in the order handed over.
  std::vector<Written> takeWritten();
  // Waits at most `limit` for every frame handed over; false when some
  // are still waiting or being written.
  bool finish(std::chrono::milliseconds limit);

 private:
  struct Queue;
  static void serve(const std::shared_ptr<Queue>& queue);

  // Shared with the thread, which outlives the writer when a write takes
  // longer than the wait at the end.
  std::shared_ptr<Queue> m_Queue;
};

}  // namespace engine
