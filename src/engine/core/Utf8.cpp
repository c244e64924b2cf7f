/*
 * Measures, checks and repairs UTF-8 text. One function gives the length of the well-formed
 * sequence at an index; the two others walk the text by that length and take 0 as a bad byte,
 * where one gives up and the other puts in the replacement and goes on.
 */
#include "engine/core/Utf8.h"

namespace engine {
namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::size_t utf8SequenceLengthAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(text[at + offset]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // The range the second byte must fall in: narrower after some leads, which
  // is what rules out overlong forms, surrogates and code points past U+10FFFF.
  unsigned char secondMin = 0x80;
  unsigned char secondMax = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) secondMin = 0xA0;
    if (lead == 0xED) secondMax = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) secondMin = 0x90;
    if (lead == 0xF4) secondMax = 0x8F;
  } else {
    return 0;
  }
  // The size test stands first so that byte(1) is read only inside the text: E2 82 at the very end
  // leaves 2 bytes where 3 are needed, which gives 0.
  if (text.size() - at < length || byte(1) < secondMin || byte(1) > secondMax) return 0;
  for (std::size_t offset = 2; offset < length; ++offset) {
    if (!isContinuation(byte(offset))) return 0;
  }
  return length;
}

bool isValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8SequenceLengthAt(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string replaceInvalidUtf8(std::string_view text, std::string_view replacement, std::size_t& replaced) {
  std::string result;
  result.reserve(text.size());
  replaced = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8SequenceLengthAt(text, at);
    if (length == 0) {
      result += replacement;
      ++replaced;
      // Steps one byte, not the length the lead announced, so that a good character behind a
      // broken one is kept: E2 82 41 gives two replacements, then A.
      ++at;
    } else {
      result.append(text.substr(at, length));
      at += length;
    }
  }
  return result;
}

}  // namespace engine
