/*
 * Sends text or media to the platform's share sheet and passes the result to the caller's
 * listener. Two helpers stand apart from that exchange: one turns hexadecimal text into bytes, the
 * other stores a picture as a PNG file.
 */
#include "corv/PlatformHelper.h"

#include "corv/messages/Call.h"
#include "corv/messages/LaterAnswer.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"

#include <charconv>

namespace corv::PlatformHelper {
namespace {

constexpr std::string_view Class = "PlatformHelper";

} // namespace

void shareText(const std::string& text, const onShare& listener)
{
    Call(Class, "shareText", listener).With("text", text).Send();
}

void shareMedia(const std::vector<std::string>& paths, const std::string& text, const onShare& listener)
{
    // WithJson keeps the "paths" key even for an empty list, where With would drop a null value.
    Call(Class, "shareMedia", listener)
        .WithJson("paths", paths.empty() ? Json() : ToJson(paths))
        .With("text", text)
        .Send();
}

std::string StringToByteArray(std::string_view hex)
{
    std::string bytes;
    for (; hex.size() >= 2; hex.remove_prefix(2)) {
        unsigned char byte = 0;
        // Comparing the end pointer rejects a half-valid pair: "4869" gives two bytes, but "486g"
        // stops after the first, since parsing "6g" ends one character early.
        if (std::from_chars(hex.data(), hex.data() + 2, byte, 16).ptr != hex.data() + 2)
            break;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string saveQrcodeToPng(std::string_view qrcodestring)
{
    const auto picture = Image::Decode(qrcodestring);
    const Files::Path file = Platform::Instance().dataFolder / "ShareImage.png";
    return picture && Files::TryWrite(file, picture->EncodePng()) ? file.string() : "";
}

void executeEngine(const Json& answer)
{
    const LaterAnswer later(answer);
    if (later.Answers({"shareText", "shareMedia"}))
        later.TellResult();
}

} // namespace corv::PlatformHelper
