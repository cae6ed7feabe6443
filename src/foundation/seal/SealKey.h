#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Input that cannot be opened at all, as opposed to input that opens and fails its digest.
class SealError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The key that client, server and content tool share, with the two seals built on it. It is an immutable value that
// needs no running application, so any thread may use it. The game reaches its own through NetCrypt.
// Raw bytes travel in std::string.
class SealKey {
public:
    // Derives the key from the package's signing certificate, in its encoded form, and the salt.
    SealKey(std::string_view certificate, std::string_view salt);

    // The command seal: Base64 of the AES-128-CBC cipher text followed by the SHA-1 of the plain bytes.
    std::string SealCommand(std::string_view plain) const;
    // Nothing when the digest does not match. Throws SealError for bad Base64, length or padding.
    std::optional<std::string> OpenCommand(std::string_view sealed) const;

    // The file seal: the RC4 cipher text followed by the SHA-1 of the plain bytes.
    std::string SealFile(std::string_view plain) const;
    // Nothing when the digest does not match. Throws SealError for input shorter than a digest.
    std::optional<std::string> OpenFile(std::string_view sealed) const;

    // Enciphers and deciphers alike, from a fresh key schedule.
    std::string CryptRC4(std::string_view input) const;

private:
    std::string key;
};
