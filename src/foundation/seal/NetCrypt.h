#pragma once

#include "foundation/seal/SealKey.h"

// Where the game seals and opens data, with the key that the title scene derives at its start. Using it before
// MakeKey throws SealError, as does input that cannot be opened at all. Raw bytes travel in std::string.
class NetCrypt {
public:
    // Derives the key from the signing certificate and the salt of the settings. It is kept in memory only.
    static void MakeKey();
    static bool HasKey();

    static std::string EncryptAesWithSha1(std::string_view data);
    // The empty text when the digest does not match.
    static std::string DecryptAesWithSha1(std::string_view cipher);

    static std::string EncryptRC4WithSha1(std::string_view inputData);
    // Nothing when the digest does not match.
    static std::optional<std::string> DecryptRC4WithSha1(std::string_view inputData);

    static std::string CryptRC4(std::string_view inputData);
};
