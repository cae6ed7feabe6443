#include "standin/sdk/SdkState.h"

#include "engine/core/Log.h"
#include "engine/data/JsonFields.h"
#include "engine/platform/Files.h"
#include "foundation/config/ClientSettings.h"
#include "standin/sdk/HubLine.h"
#include "standin/tls/Secrets.h"

namespace standin {
namespace {

template <class T>
std::optional<T> TryRead(const std::optional<Json>& json)
{
    try {
        return json ? std::optional(FromJson<T>(*json)) : std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace

SdkState::SdkState(const std::filesystem::path& folder) : file(folder / "device.json")
{
    configuration = Json::Object(
        {{"Zone", "SANDBOX"}, {"UsePush", true}, {"CorvSDKVersion", "stand-in"}, {"ReferenceSDKVersion", "stand-in"}});
    if (const std::optional<std::string> text = Files::Read(file)) {
        const auto saved = TryRead<SdkDevice>(Json::TryParse(*text));
        if (saved)
            device = *saved;
        else
            Log::Warning("{} is damaged; the device starts signed out", file.string());
    }
}

bool SdkState::Save() const
{
    try {
        Files::MakeFolder(file.parent_path());
        Files::Write(file, ToJson(device).Dump(), Files::Access::OwnerOnly);
        return true;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

void SdkState::AskHub(std::string_view route, std::string subject, Action<const std::optional<Json>&> onAnswer)
{
    if (device.key.empty())
        device.key = NewSecret();
    const HubAccount account = device.account.value_or(HubAccount{});
    const HubRequest request{.deviceKey = device.key,
                             .vid = account.vid,
                             .accessToken = account.accessToken,
                             .language = FromJson<std::string>(configuration["GameLanguage"]),
                             .subject = std::move(subject)};
    HubLine::Post(ClientSettings::Instance().HubAddress(fmt::format("hub/{}", route)), ToJson(request),
                  std::move(onAnswer));
}

void SdkState::AskHubFor(const SdkCall& call, std::string_view route, std::string subject,
                         const Action<const HubAnswer&>& onAnswer)
{
    AskHub(route, std::move(subject), [this, call, onAnswer](const std::optional<Json>& json) {
        const std::optional<HubAnswer> answer = TryRead<HubAnswer>(json);
        if (!answer) {
            call.Fail(json ? CorvResult::RESPONSE_FAIL : CorvResult::NETWORK);
        } else if (answer->outcome == HubOutcome::BadToken) {
            // The file keeps the token until another login replaces it: it may be good for another hub.
            device.account.reset();
            call.Fail(CorvResult::INVALID_SESSION);
        } else if (answer->outcome == HubOutcome::BadRequest) {
            call.Fail(CorvResult::INVALID_PARAM);
        } else {
            onAnswer(*answer);
        }
    });
}

} // namespace standin
