/*
 * Turns an address into a finished request in one blocking call: the address is checked, the file
 * read within kMaxBytes, and its bytes decoded. A step that fails puts its reason in m_Error, so
 * the caller gets a request object either way.
 */
#include "engine/render/TextureRequest.h"

#include <filesystem>

#include "engine/platform/Files.h"
#include "engine/render/internal/TextureFiles.h"

namespace engine {

std::unique_ptr<TextureRequest> TextureRequest::get(std::string_view address) {
  std::unique_ptr<TextureRequest> request(new TextureRequest());
  constexpr std::string_view kScheme = "file://";
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  const std::filesystem::path path(address.substr(address.rfind(kScheme, 0) == 0 ? kScheme.size() : 0));
  if (address.rfind(kScheme, 0) != 0 || !path.is_absolute()) {
    request->m_Error = "only a local file's address (file:// and an absolute path) is fetched";
    return request;
  }
  std::string bytes;
  std::string why;
  switch (readRegularFile(path, bytes, kMaxBytes, why)) {
    case FileRead::Missing:
      request->m_Error = "there is no " + path.string();
      return request;
    case FileRead::Unreadable:
      request->m_Error = "cannot read " + path.string() + ": " + why;
      return request;
    case FileRead::Read:
      break;
  }
  request->m_Texture = decodePictureTexture(bytes, why);
  if (!request->m_Texture) request->m_Error = path.string() + " is no picture: " + why;
  return request;
}

}  // namespace engine
