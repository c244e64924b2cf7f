#pragma once

namespace engine {

// A button as a frame sees it. The platform may press and release it any
// number of times between two frames; the frame reads whether it was held,
// just pressed or just released, and a tap shorter than a frame still reads
// as held for that one frame, so that no touch is lost.
class PressLatch {
 public:
  struct FrameView {
    bool bHeld = false;
    bool bPressed = false;
    bool bReleased = false;
  };

  void set(bool bDown) {
    if (bDown && !m_bDown) m_bPressedSinceLatch = true;
    if (!bDown && m_bDown) m_bReleasedSinceLatch = true;
    m_bDown = bDown;
  }
  bool isDown() const { return m_bDown; }

  // At the start of a frame: what happened since the last frame becomes this
  // frame's view.
  void latch() {
    m_Frame = {m_bDown || m_bPressedSinceLatch, m_bPressedSinceLatch, m_bReleasedSinceLatch};
    m_bPressedSinceLatch = false;
    m_bReleasedSinceLatch = false;
  }
  const FrameView& frame() const { return m_Frame; }
  // As if this frame's presses never happened: what the frame sees becomes
  // the button at rest in the given state, with no edge.
  void forget(bool bDown) {
    m_bDown = bDown;
    m_bPressedSinceLatch = false;
    m_bReleasedSinceLatch = false;
    m_Frame = {bDown, false, false};
  }

 private:
  bool m_bDown = false;
  bool m_bPressedSinceLatch = false;
  bool m_bReleasedSinceLatch = false;
  FrameView m_Frame;
};

}  // namespace engine
