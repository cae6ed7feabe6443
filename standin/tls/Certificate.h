#pragma once

#include <filesystem>

namespace standin {

// The self-signed certificate with which a server on this machine speaks HTTPS, valid for 127.0.0.1 and localhost.
// Both files are PEM; a client trusts the server by taking `certificateFile` as its `caFile`.
struct Certificate {
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile; // only the user can read it
};

// Where the certificate of that folder is, or will be.
Certificate CertificateIn(const std::filesystem::path& folder);

// The certificate kept in `folder`. A new one is made if there is none, or if the one there is damaged or expired.
// Throws std::runtime_error, naming the file, if it cannot be written.
Certificate EnsureCertificate(const std::filesystem::path& folder);

} // namespace standin
