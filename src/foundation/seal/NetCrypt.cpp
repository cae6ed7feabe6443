/*
 * Holds one key per application, which MakeKey fills and the seal and open calls reach through
 * Key(). SealKey does the actual work.
 */
#include "foundation/seal/NetCrypt.h"

#include "engine/core/ApplicationState.h"
#include "engine/platform/Files.h"
#include "foundation/config/ClientSettings.h"

namespace {

const PerApplication<std::optional<SealKey>> key;

const SealKey& Key()
{
    const std::optional<SealKey>& made = *key;
    if (!made)
        throw SealError("the seal key has not been made yet");
    return *made;
}

} // namespace

void NetCrypt::MakeKey()
{
    const ClientSettings& settings = ClientSettings::Instance();
    const std::optional<std::string> certificate = Files::Read(settings.certificate);
    // Thrown before the key is touched, so one made earlier stays in use.
    if (!certificate)
        throw FileError("cannot read the signing certificate " + settings.certificate);
    // Replaces any earlier key; data sealed under a different certificate or salt then no longer
    // opens.
    key->emplace(*certificate, settings.salt);
}

std::string NetCrypt::EncryptAesWithSha1(std::string_view data)
{
    return Key().SealCommand(data);
}

std::string NetCrypt::DecryptAesWithSha1(std::string_view cipher)
{
    // A sealed empty text gives the same answer as a mismatch. Bad Base64, length or padding
    // throws instead.
    return Key().OpenCommand(cipher).value_or("");
}

std::string NetCrypt::EncryptRC4WithSha1(std::string_view inputData)
{
    return Key().SealFile(inputData);
}

std::optional<std::string> NetCrypt::DecryptRC4WithSha1(std::string_view inputData)
{
    return Key().OpenFile(inputData);
}

std::string NetCrypt::CryptRC4(std::string_view inputData)
{
    return Key().CryptRC4(inputData);
}

bool NetCrypt::HasKey()
{
    return key->has_value();
}
