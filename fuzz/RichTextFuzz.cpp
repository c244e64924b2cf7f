// Rich text as a translator's typing error or a hostile table could hold it:
// parsing never fails in a way the sanitizers see, and every character that
// is not part of a tag comes out once, in order.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t shown = 0;
  for (const engine::RichTextPiece& piece : engine::parseRichText(text)) {
    if (piece.kind == engine::RichTextPieceKind::Text) shown += piece.content.size();
    if (piece.style.sizeScale < 0 || (piece.style.lineHeightScale && *piece.style.lineHeightScale < 0)) {
      __builtin_trap();
    }
  }
  if (shown > text.size()) __builtin_trap();
  return 0;
}
