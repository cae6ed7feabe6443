#pragma once

#include "engine/platform/Platform.h"
#include "standin/server/hub/HubProtocol.h"

#include <filesystem>
#include <memory>
#include <string>

namespace standin {

// The stand-in for the platform SDK's native plug-in: it answers the bridge's calls, the later answers on a later
// frame. Accounts and purchases go through the hub that the running application's ClientSettings name, and whatever a
// platform would show is an SdkDialog. The Platform owns it, and it serves one application.
class Sdk final : public NativePlugin {
public:
    // The folder is its own, and is made when there is first something to keep.
    explicit Sdk(const std::filesystem::path& folder);
    ~Sdk() override;

    std::string Call(const std::string& message) override;

    // Signs the device in to that account, so that the next login is automatic.
    void Remember(const HubAccount& account);

    // Makes the next calls of that name, such as "Auth.login", do nothing and answer with the error code. A call that
    // is answered at once gets an empty answer.
    void Fail(const std::string& call, int errorCode, int times = 1);

private:
    struct Services;
    std::unique_ptr<Services> services;
};

} // namespace standin
