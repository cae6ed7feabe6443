/*
 * Gathers the steps around the platform's store that the package popup relies on: judging an
 * answer, building a picture's address, and bringing hub and mailbox up to date after a purchase.
 */
#include "screens/shop/PlatformStore.h"

#include "corv/Configuration.h"
#include "corv/Logger.h"
#include "corv/Promotion.h"
#include "engine/core/Strings.h"
#include "engine/net/EscapeUrl.h"
#include "foundation/config/ClientSettings.h"
#include "foundation/popups/Alerts.h"
#include "gamestate/post/PostController.h"
#include "gamestate/shop/ShopController.h"
#include "town/hub/TownMainView.h"

namespace PlatformStore {

namespace {

constexpr const char* RefundPageKey = "300001";

void onPromotionViewCB(const corv::ResultAPI& result, corv::PromotionEventType, const corv::OfferwallReward&)
{
    corv::Logger::logCallback("PromotionTestView.onPromotionViewCB", result);
}

} // namespace

bool HasListed(const corv::ResultAPI& result)
{
    return result.isSuccess() || result.errorCode == CorvResult::NEED_RESTORE;
}

std::string PicturePath(std::string_view productImageUrl)
{
    std::string address(productImageUrl);
    // Backslashes must go first: in an address with escaped slashes the scheme would otherwise not
    // be recognised.
    for (const std::string_view unwanted : {"\\", "http://", "https://"})
        address = ReplaceAll(address, unwanted, "");
    // Cuts off the host: "host/a/b.png" gives "a/b.png", and an address without a slash gives an
    // empty path.
    const std::size_t hostEnd = address.find('/');
    return hostEnd == std::string::npos ? "" : address.substr(hostEnd + 1);
}

std::string PictureAddress(std::string_view path)
{
    const ClientSettings& settings = ClientSettings::Instance();
    const bool isLive = corv::Configuration::getZone() == corv::ZoneType::REAL;
    const std::string& host = isLive ? settings.imageHostLive : settings.imageHostSandbox;
    // A slash is added only where the host lacks one, so "host" and "host/" lead to the same
    // address.
    return host + (host.ends_with('/') ? "" : "/") + EscapeUrl(path);
}

void AnnounceDelivery(const Action<>& onNewMail)
{
    ShowAlert(AlertPath::BasicPopUp, "SYSTEM_POSTBOX_GUIDE");
    onNewMail();
    PostController().RefreshPostTask();
}

void ForgetPackage(std::string_view gamePid)
{
    ShopController().RemoveSpotShopInfo(gamePid);
    // Outside the hub there is no icon to update, and only the held shop entry is removed.
    if (TownMainView* hub = TownMainView::Find())
        hub->CheckPackageIcon();
}

void ShowRefundPage()
{
    corv::Promotion::showCustomContents(corv::PromotionCustomType::VIEW, RefundPageKey, onPromotionViewCB);
}

} // namespace PlatformStore
