#pragma once

#include <string>
#include <string_view>

// Access tokens, device keys and session keys. They come from the system's cryptographic generator whatever seed the
// server has, and the server keeps only their hashes.
namespace standin {

std::string NewSecret();
std::string HashOfSecret(std::string_view secret);

} // namespace standin
