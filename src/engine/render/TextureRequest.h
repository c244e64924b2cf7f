#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// A texture asked for by address: a picture the game wrote to the player's
// disk, shown again ("file://" and an absolute path; no other kind of
// address is fetched). It is done by the time a routine first looks, and
// tells either its texture or what went wrong, never both; nothing is
// logged, since the one who asked knows what a failure means.
class TextureRequest {
 public:
  // The largest picture read: far beyond a screenshot of any screen.
  static constexpr std::size_t kMaxBytes = 64u << 20;

  static std::unique_ptr<TextureRequest> get(std::string_view address);

  bool isDone() const { return true; }
  // Empty on success.
  const std::string& error() const { return m_Error; }
  const std::shared_ptr<Texture>& texture() const { return m_Texture; }

 private:
  TextureRequest() = default;
  std::string m_Error;
  std::shared_ptr<Texture> m_Texture;
};

}  // namespace engine
