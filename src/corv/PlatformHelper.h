#pragma once

#include "corv/ResultAPI.h"
#include "engine/core/Action.h"

#include <string_view>
#include <vector>

// Sharing through the platform's own sheet. No screen uses it at present.

namespace corv {

namespace PlatformHelper {

using onShare = Action<const ResultAPI&>;

void shareText(const std::string& text, const onShare& listener);
void shareMedia(const std::vector<std::string>& paths, const std::string& text, const onShare& listener);

// The bytes of a hexadecimal text, up to the first place that holds no pair of digits.
std::string StringToByteArray(std::string_view hex);
// Writes the encoded picture as "ShareImage.png" in the data folder and returns that file's path, or an empty text if
// the picture does not decode or cannot be written.
std::string saveQrcodeToPng(std::string_view qrcodestring);

void executeEngine(const Json& answer);

} // namespace PlatformHelper
} // namespace corv
