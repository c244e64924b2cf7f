#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// How many bytes the well-formed UTF-8 sequence at text[at] takes (1 to 4),
// or 0 when the bytes there begin none: a stray continuation byte, a sequence
// cut short, an overlong form, a surrogate or a code point past U+10FFFF.
std::size_t utf8SequenceLengthAt(std::string_view text, std::size_t at);

bool isValidUtf8(std::string_view text);

// The text with every byte that begins no well-formed sequence replaced by
// replacement; replaced counts them.
std::string replaceInvalidUtf8(std::string_view text, std::string_view replacement, std::size_t& replaced);

}  // namespace engine
