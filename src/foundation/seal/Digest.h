#pragma once

#include <string>
#include <string_view>

// The digests that the seals and the content manifest are made of.
// Raw bytes travel in std::string.

// The 20 raw bytes of the SHA-1 digest.
std::string Sha1(std::string_view data);

// The 16 raw bytes of the MD5 digest.
std::string Md5(std::string_view data);

// Two upper-case hexadecimal digits for each byte.
std::string UpperHex(std::string_view bytes);
