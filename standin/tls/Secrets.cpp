/*
 * Makes random secrets and the SHA-256 hashes that stand for them, both as hex text.
 */
#include "standin/tls/Secrets.h"

#include "foundation/seal/Digest.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace standin {

std::string NewSecret()
{
    // 24 bytes are 192 random bits.
    std::string bytes(24, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("the system has no randomness to make a secret from");
    return UpperHex(bytes);
}

std::string HashOfSecret(std::string_view secret)
{
    // Nothing but the secret's text goes into the hash, so equal secrets give equal hashes.
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return UpperHex(digest);
}

} // namespace standin
