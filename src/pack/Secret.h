#pragma once

#include <string>
#include <string_view>

namespace pack {

// A player's secret is kept only as its SHA-256 (of the secret's text, in
// lowercase hex): the secret is 32 random bytes, so a plain hash cannot be
// reversed by trying and needs no salt or slow hash.
std::string secretHash(std::string_view secret);

// Whether two hashes are the same, in a time that does not tell how much of
// them matched.
bool sameHash(std::string_view stored, std::string_view offered);

}  // namespace pack
