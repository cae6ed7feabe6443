/*
 * Keeps a certificate and its private key as two PEM files and makes a new pair when the old one
 * will not do. EnsureCertificate returns early if IsUsable accepts what is on the disk; otherwise
 * it generates a P-256 key, has SelfSign build a certificate around it, and writes both as text
 * from ToPem. OpenSSL objects live in unique_ptr types, so a throw from Require releases them.
 */
#include "standin/tls/Certificate.h"

#include "engine/platform/Files.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace standin {
namespace {

constexpr long Day = 24L * 60 * 60;
constexpr long Lifetime = 3650 * Day;

template <auto Free>
struct FreeWith {
    void operator()(auto* pointer) const { Free(pointer); }
};
using Key = std::unique_ptr<EVP_PKEY, FreeWith<EVP_PKEY_free>>;
using X509Certificate = std::unique_ptr<X509, FreeWith<X509_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, FreeWith<X509_EXTENSION_free>>;
using Buffer = std::unique_ptr<BIO, FreeWith<BIO_free>>;

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("cannot make the server's certificate");
}

bool IsUsable(const Certificate& files)
{
    const Buffer certificateFile(BIO_new_file(files.certificateFile.c_str(), "r"));
    const Buffer keyFile(BIO_new_file(files.keyFile.c_str(), "r"));
    // A file that cannot be opened leaves a null buffer and so a null certificate, which makes the
    // answer false instead of throwing.
    const X509Certificate certificate(
        certificateFile ? PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr) : nullptr);
    const Key key(keyFile ? PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr) : nullptr);
    // The null checks come first because the later calls need both objects. X509_cmp_current_time
    // gives 0 for a date it cannot read, which fails the < 0 and the > 0 test alike.
    const bool usable = certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
                        X509_cmp_current_time(X509_get0_notBefore(certificate.get())) < 0 &&
                        X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0;
    ERR_clear_error(); // or the next TLS call on this thread would take these errors for its own
    return usable;
}

void AddExtension(X509& certificate, int kind, const char* value)
{
    const Extension extension(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value));
    Require(extension && X509_add_ext(&certificate, extension.get(), -1));
}

X509Certificate SelfSign(EVP_PKEY& key)
{
    X509Certificate certificate(X509_new());
    std::uint64_t serial = 0;
    Require(certificate && RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) == 1);

    X509* const made = certificate.get();
    X509_NAME* const name = X509_get_subject_name(made);
    const auto* const commonName = reinterpret_cast<const unsigned char*>("Trundle local server");
    // The name belongs to the certificate and is changed in place, so its entry must be added
    // before it is copied as the issuer. The start lies a day back, so a clock that runs a few
    // hours slow still accepts it.
    Require(X509_set_version(made, X509_VERSION_3) && ASN1_INTEGER_set_uint64(X509_get_serialNumber(made), serial) &&
            X509_gmtime_adj(X509_getm_notBefore(made), -Day) && X509_gmtime_adj(X509_getm_notAfter(made), Lifetime) &&
            X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
            X509_set_issuer_name(made, name) && X509_set_pubkey(made, &key));
    AddExtension(*made, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // Trusting this certificate must not mean trusting whatever else its key might sign.
    AddExtension(*made, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(*made, NID_ext_key_usage, "serverAuth");
    // The signature covers the fields and extensions, so it has to come after them.
    Require(X509_sign(made, &key, EVP_sha256()) > 0);
    return certificate;
}

std::string ToPem(auto write)
{
    const Buffer buffer(BIO_new(BIO_s_mem()));
    Require(buffer && write(buffer.get()));
    // The pointer leads into memory that the buffer owns, so the text is copied before the buffer
    // goes.
    char* text = nullptr;
    const long length = BIO_get_mem_data(buffer.get(), &text);
    return {text, static_cast<std::size_t>(length)};
}

} // namespace

Certificate CertificateIn(const std::filesystem::path& folder)
{
    return {folder / "certificate.pem", folder / "key.pem"};
}

Certificate EnsureCertificate(const std::filesystem::path& folder)
{
    Certificate files = CertificateIn(folder);
    if (IsUsable(files))
        return files;

    const Key key(EVP_EC_gen("P-256"));
    Require(key != nullptr);
    const X509Certificate certificate = SelfSign(*key);
    const auto writeKey = [&](BIO* to) {
        return PEM_write_bio_PrivateKey(to, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    };
    const auto writeCertificate = [&](BIO* to) { return PEM_write_bio_X509(to, certificate.get()); };
    Files::MakeFolder(folder);
    // If the work stops between the two writes, the new key does not match the old certificate,
    // and the next call makes both again.
    Files::Write(files.keyFile, ToPem(writeKey), Files::Access::OwnerOnly);
    Files::Write(files.certificateFile, ToPem(writeCertificate));
    return files;
}

} // namespace standin
