/*
 * Turns a secret into the 64 hex digits that sameHash compares, with OpenSSL doing the hashing and
 * the comparison.
 */
#include "pack/Secret.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace pack {

std::string secretHash(std::string_view secret) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(secret.data(), secret.size(), digest, &length, EVP_sha256(), nullptr);
  static constexpr char hexDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    // High four bits first: 0xa7 becomes "a7".
    hex += hexDigits[digest[i] >> 4];
    hex += hexDigits[digest[i] & 0xf];
  }
  return hex;
}

bool sameHash(std::string_view stored, std::string_view offered) {
  // CRYPTO_memcmp reads the same length from both, so the sizes must match first.
  return stored.size() == offered.size() && CRYPTO_memcmp(stored.data(), offered.data(), stored.size()) == 0;
}

}  // namespace pack
