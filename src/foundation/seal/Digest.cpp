/*
 * Computes SHA-1 and MD5 through one OpenSSL helper that returns raw bytes, and writes bytes as
 * hexadecimal text.
 */
#include "foundation/seal/Digest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace {

std::string Digest(const EVP_MD* kind, std::string_view data)
{
    // Has room for the library's longest digest; length tells how much was filled.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!EVP_Digest(data.data(), data.size(), digest, &length, kind, nullptr))
        throw std::runtime_error("the crypto library cannot compute a digest");
    return {reinterpret_cast<const char*>(digest), length};
}

} // namespace

std::string Sha1(std::string_view data)
{
    return Digest(EVP_sha1(), data);
}

std::string Md5(std::string_view data)
{
    return Digest(EVP_md5(), data);
}

std::string UpperHex(std::string_view bytes)
{
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string text;
    // Unsigned, since a negative char would shift to an index outside Digits. The byte 0xA7 gives
    // "A7".
    for (const unsigned char byte : bytes) {
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}
