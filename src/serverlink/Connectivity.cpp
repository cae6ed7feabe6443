/*
 * Answers from the platform's kind and from a single fetch of the hub's page.
 */
#include "serverlink/Connectivity.h"

#include "engine/net/HttpRequest.h"
#include "engine/platform/Platform.h"
#include "foundation/config/ClientSettings.h"

bool IsPhone()
{
    const PlatformKind kind = Platform::Instance().kind;
    return kind == PlatformKind::Android || kind == PlatformKind::IPhone;
}

Routine CheckConnection(bool* isConnected)
{
    const HttpRequest page = HttpRequest::Get(ClientSettings::Instance().HubAddress("check.php"));
    co_await Until([&page] { return page.IsDone(); });
    *isConnected = page.Error().empty();
}
