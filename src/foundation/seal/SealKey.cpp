/*
 * Seals data as cipher text followed by the SHA-1 digest of the plain text. Commands use AES-128
 * in CBC mode and travel as Base64; files use RC4 and stay raw bytes. To open, CipherTextOf cuts
 * off the digest, the cipher recovers the text, and Verified compares its digest with the end of
 * the sealed data. Malformed input throws SealError, while a mismatch gives nothing.
 */
#include "foundation/seal/SealKey.h"

#include "foundation/seal/Digest.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <memory>
#include <numeric>

namespace {

constexpr std::size_t DigestSize = 20;
constexpr std::size_t BlockSize = 16;
constexpr std::size_t KeySize = 16;

const unsigned char* Raw(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Writable(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string ToBase64(std::string_view bytes)
{
    // Four characters for every three bytes begun, plus the zero that the library appends: 20
    // bytes need 28 + 1. The resize then drops that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Writable(text), Raw(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view encoded)
{
    // A server script may well end its answer with a line break.
    std::string text(encoded);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library takes "=" anywhere and counts the padding as data.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    // Padding counts everything from the first "=". "QQ==" has 2 and passes, "Q=QQ" has 3 and is
    // refused, and "QQ=Q" has 2 but does not end in "=".
    if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && text.back() != '='))
        throw SealError("the sealed body is not Base64");
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(Writable(bytes), Raw(text), static_cast<int>(text.size()));
    if (length != static_cast<int>(bytes.size()))
        throw SealError("the sealed body is not Base64");
    // "QQ==" decodes to 3 bytes, of which the 2 that stand for padding are dropped.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

enum class Direction { Decipher, Encipher };

std::string Aes(std::string_view key, std::string_view input, Direction direction)
{
    // Both directions must start from the same vector, or the first block would not come back.
    constexpr std::array<unsigned char, BlockSize> ZeroIv{};
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of input become 32.
    std::string output(input.size() + BlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!cipher ||
        !EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, Raw(key), ZeroIv.data(),
                           direction == Direction::Encipher) ||
        !EVP_CipherUpdate(cipher.get(), Writable(output), &body, Raw(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), Writable(output) + body, &tail))
        throw SealError("the cipher text has a bad length or padding");
    output.resize(body + tail);
    return output;
}

std::string_view CipherTextOf(std::string_view sealed)
{
    // Exactly 20 bytes are allowed: a sealed empty file is nothing but its digest.
    if (sealed.size() < DigestSize)
        throw SealError("the sealed data is shorter than its digest");
    return sealed.substr(0, sealed.size() - DigestSize);
}

std::optional<std::string> Verified(std::string plain, std::string_view sealed)
{
    if (!sealed.ends_with(Sha1(plain)))
        return std::nullopt;
    return plain;
}

} // namespace

// The digest's 40 hexadecimal digits are cut to the first 16, whose characters themselves serve as
// the key bytes. Lower-case digits would make a different key.
SealKey::SealKey(std::string_view certificate, std::string_view salt)
    : key(UpperHex(Sha1(std::string(certificate).append(salt))).substr(0, KeySize))
{}

std::string SealKey::SealCommand(std::string_view plain) const
{
    return ToBase64(Aes(key, plain, Direction::Encipher) + Sha1(plain));
}

std::optional<std::string> SealKey::OpenCommand(std::string_view sealed) const
{
    // Kept in a variable because CipherTextOf returns a view into it.
    const std::string bytes = FromBase64(sealed);
    return Verified(Aes(key, CipherTextOf(bytes), Direction::Decipher), bytes);
}

std::string SealKey::SealFile(std::string_view plain) const
{
    return CryptRC4(plain) + Sha1(plain);
}

std::optional<std::string> SealKey::OpenFile(std::string_view sealed) const
{
    return Verified(CryptRC4(CipherTextOf(sealed)), sealed);
}

// The same call enciphers and deciphers, since it only XORs a key stream onto the input. The state
// is rebuilt at each call, so data must be passed whole and not in pieces.
std::string SealKey::CryptRC4(std::string_view input) const
{
    std::array<std::uint8_t, 256> state;
    std::iota(state.begin(), state.end(), 0);
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < state.size(); ++i) {
        j += state[i] + static_cast<std::uint8_t>(key[i % key.size()]);
        std::swap(state[i], state[j]);
    }

    std::string output(input);
    std::uint8_t i = 0;
    j = 0;
    for (char& byte : output) {
        // The 8-bit counters wrap from 255 to 0 by themselves, which keeps them inside the table.
        j += state[++i];
        std::swap(state[i], state[j]);
        // The cast brings the sum back into the table: 200 + 100 gives index 44.
        byte ^= static_cast<char>(state[static_cast<std::uint8_t>(state[i] + state[j])]);
    }
    return output;
}
