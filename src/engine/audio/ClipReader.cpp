#include "engine/audio/ClipReader.h"

#include <algorithm>

namespace engine {

void ClipReader::fill(std::int64_t index) {
  // Decoded or opened on the first frame heard: a voice that only moves on
  // (no sound device) never decodes nor opens its file.
  if (m_Clip && !m_Clip->isStreamed()) {
    m_Whole = m_Clip->samples().data();
    return;
  }
  if (!m_bOpened) {
    m_bOpened = true;
    if (m_Clip) m_Stream = m_Clip->openStream();
  }
  const std::int64_t length = m_Clip ? m_Clip->frameCount() : 0;
  const std::int64_t count = std::clamp<std::int64_t>(length - index, 1, kWindowFrames);
  m_Window.assign(static_cast<std::size_t>(count) * 2, 0);
  m_WindowStart = index;
  m_WindowFrames = count;
  if (!m_Stream) return;
  if (index != m_StreamAt) {
    if (!m_Stream->seek(index)) return;
    m_StreamAt = index;
  }
  const std::int64_t read = m_Stream->read(m_Window.data(), count);
  m_StreamAt += std::max<std::int64_t>(0, read);
}

}  // namespace engine
