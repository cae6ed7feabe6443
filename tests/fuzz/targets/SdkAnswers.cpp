// What the platform's SDK answers. The input is a later answer, and also what the plug-in says at once to every call.

#include "corv/Auth.h"
#include "corv/CORVPluginBridge.h"
#include "corv/Configuration.h"
#include "corv/IAP.h"
#include "corv/Promotion.h"
#include "corv/Push.h"
#include "corv/SocialCorv.h"
#include "corv/SocialFacebook.h"
#include "corv/SocialGoogle.h"
#include "engine/data/JsonFields.h"
#include "gamestate/shop/ShopManager.h"
#include "standin/server/hub/Catalogue.h"
#include "tests/fuzz/Target.h"
#include "tests/support/TestApplication.h"

using namespace corv;

namespace fuzz {
namespace {

// Writes the records as the log would.
constexpr auto Listener = [](const auto&... records) {
    // Runs toString where a record has one. The check sits inside a generic lambda, so for other
    // types the branch is dropped at compile time, and one listener fits callbacks with differing
    // parameters.
    const auto describe = [](const auto& record) {
        if constexpr (requires { record.toString(); })
            record.toString();
    };
    (describe(records), ...);
};

// A call, and the records of its answer.
struct Sample {
    // A plain function pointer, so each call below is a lambda without captures. Listener needs
    // none, being a constant at namespace scope.
    void (*call)();
    // Set at the top level of the answer by Seeds, beside the class, the method and the result.
    Json::Members records;
};

template <class T>
Json ListOf(const T& record = {})
{
    // One record, default unless given, because an empty list would leave the reader no element to
    // read.
    return ToJson(std::vector{record});
}

// One call for each way in which an answer is read.
std::vector<Sample> Samples()
{
    // Takes the last product of the catalogue, which must therefore not be empty. The shop,
    // purchase and restore samples all share this product.
    Json product = ToJson(standin::Catalogue().back().Describe("en", "https://localhost/"));
    product.Set("seriesInfo", ToJson(IAPSeriesInfo()));
    Json shop = ToJson(IAPShop{.locationCode = "spot2"});
    shop.Set("productList", Json::Array{product});
    Json invitation = ToJson(AppInvitationData{.eachCampaignList = {{}}, .stageCampaignList = {{}}});
    invitation.Set("qrcode", "89504E47");
    const Json account = ToJson(Account{"1", "2", "3", "token"});

    // A sample's place in this list is the number that an input's "sample" refers to, so inserting
    // or reordering entries changes which call a stored input makes. The first two entries make
    // the same call but answer it with different records.
    return {
        {[] { Auth::initialize(Listener, Listener); },
         {{"authInitResult", Json::Object({{"loginType", "AUTO"}, {"did", "3"}, {"isAuthorized", true}})}}},
        {[] { Auth::initialize(Listener, Listener); },
         {{"method", "engagement"}, {"engagementEventType", "COUPON"}, {"param", Json::Object()}}},
        {[] { Auth::login(LoginType::AUTO, Listener); },
         {{"loginType", "SELECT"}, {"currentAccount", account}, {"usedAccount", account}}},
        {[] { Auth::checkMaintenance(true, Listener); }, {{"authMaintenanceInfo", ToJson(AuthMaintenanceInfo())}}},
        {[] { Auth::logout(Listener); },
         {{"getAccount", account}, {"getLoginType", "auto"}, {"getZone", "REAL"}, {"offerwallState", "ENABLED"}}},
        {[] { IAP::initialize(Listener); }, {{"iapTypeList", Json::Array{"GOOGLE_PLAYSTORE"}}}},
        {[] { ShopManager::Instance().GetShopInfo(); }, {{"iapShop", shop}, {"balance", 0}}},
        {[] { IAP::purchase("", Listener); }, {{"iapProduct", product}, {"iapTransactionId", "1"}}},
        {[] { IAP::restore(Listener); },
         {{"productList", Json::Array{product}}, {"iapTransactionIdList", Json::Array{"1"}}}},
        {[] { IAP::getBadgeInfo("", Listener); }, {{"iapBadge", ToJson(IAPBadge())}}},
        {[] { IAP::getBalanceInfo(Listener); }, {{"balance", 5}}},
        {[] { Promotion::showOfferwall(Listener); },
         {{"promotionEventType", "REWARD"}, {"offerwallReward", ToJson(OfferwallReward())}}},
        {[] { Promotion::getViewInfo({}, "", Listener); }, {{"viewInfoList", ListOf<PromotionViewInfo>()}}},
        {[] { Promotion::getBadgeInfo(Listener); }, {{"badgeInfoList", ListOf<PromotionBadgeInfo>()}}},
        {[] { Promotion::getAppInvitationData(Listener); }, {{"appInvitationData", invitation}}},
        {[] { Push::getRemotePush(Listener); }, {{"remotePush", ToJson(RemotePush())}}},
        {[] { Push::registerLocalPush({}, Listener); }, {{"localPush", ToJson(LocalPush())}}},
        {[] { SocialCorv::getMyProfile(Listener); }, {{"profileList", ListOf<ProfileCorv>()}}},
        {[] { SocialCorv::getBadgeInfo(Listener); }, {{"socialBadge", ToJson(SocialBadge())}}},
        {[] { SocialFacebook::getFriends(Listener); }, {{"profileList", ListOf<ProfileFacebook>()}}},
        {[] { SocialFacebook::showInvitationDialog({}, Listener); }, {{"invitedUserList", Json::Array{"1"}}}},
        {[] { SocialGoogle::getMyProfile(Listener); }, {{"profileList", ListOf<ProfileGooglePlay>()}}},
    };
}

// Takes the place of the native side. It gives the same answer to each call and remembers the
// latest message, from which the target learns how the call was addressed.
struct EchoPlugin : NativePlugin {
    std::string Call(const std::string& message) override
    {
        // Overwritten by the next call, so it has to be read before another one is made.
        lastCall = Json::Parse(message);
        return answer;
    }

    Json lastCall;
    std::string answer;
};

// The answer's "sample" says which call has been made. The number of its listener is filled in.
class SdkTarget : public Target {
public:
    // The body runs after the members are built, and by then the game's platform already holds the
    // plug-in.
    SdkTarget() { CORVPluginBridge::InitPlugin(); }

private:
    std::vector<std::string> Seeds() override
    {
        std::vector<std::string> seeds;
        for (const Sample& sample : samples) {
            // Made only to learn which class and method the call names; both are then copied from
            // lastCall into the seed.
            sample.call();
            // One seed is added per sample, so the number of seeds so far is the index of the
            // current sample: 0 for the first, 1 for the second.
            Json answer = Json::Object({{"sample", seeds.size()},
                                        {"class", plugin->lastCall["class"]},
                                        {"method", plugin->lastCall["method"]},
                                        {"resultAPI", ToJson(ResultAPI())}});
            // Comes after the common fields, so that a sample's own record replaces them: the
            // second sample sets "method" to "engagement".
            for (const auto& [key, record] : sample.records)
                answer.Set(key, record);
            seeds.push_back(answer.Dump());
        }
        return seeds;
    }

    void Run(std::string_view input) override
    {
        plugin->answer = input;
        // These four take their result from what the plug-in returns at once, so the raw input is
        // read here as a direct answer.
        Auth::getAccount();
        Auth::getLoginType();
        Configuration::getZone();
        Promotion::getOfferwallState();

        std::optional<Json> answer = Json::TryParse(input);
        // Input that is not JSON, or names no sample by an integer, still goes to the engine as it
        // is, without a call before it.
        if (!answer || !(*answer)["sample"].IsInteger())
            return CORVPluginBridge::callEngine(input);
        // The remainder keeps any integer within the list: with 22 samples, 23 picks index 1. The
        // cast comes first, so a negative number becomes a large positive one and not a negative
        // index.
        samples[static_cast<std::size_t>((*answer)["sample"].AsInteger()) % samples.size()].call();
        // The call has to come first, as lastCall then holds the number of the listener now
        // waiting. A handler that the input brought along is replaced, since it would belong to no
        // call of this run.
        answer->Set("handler", plugin->lastCall["handler"]);
        CORVPluginBridge::callEngine(answer->Dump());
    }

    std::vector<Sample> samples = Samples();
    std::shared_ptr<EchoPlugin> plugin = std::make_shared<EchoPlugin>();
    // Declared after the plug-in because its set-up hands the plug-in to the platform. On
    // destruction the game also goes first, while the plug-in still exists.
    TestApplication game{[this](Platform& platform) { platform.plugin = plugin; }};
};

} // namespace

std::unique_ptr<Target> SdkAnswers()
{
    return std::make_unique<SdkTarget>();
}

} // namespace fuzz
