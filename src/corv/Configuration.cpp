/*
 * Reads and writes the SDK's settings by name, one message for each call, and keeps no copy here,
 * so a getter asks the SDK anew each time. The bridge has no dispatcher for this class, so results
 * have to come back from the call itself. Most setters ignore that answer; setGameLanguage and
 * setIsRemoteLogging return what it says.
 */
#include "corv/Configuration.h"

#include "corv/messages/Call.h"

namespace corv::Configuration {
namespace {

// The class name that the SDK sees; it has to match the native side, as do the method names below.
constexpr std::string_view Class = "Configuration";

// Fetches a JSON value and gives it as text. Anything but an object becomes an empty text, so a
// missing answer doesn't reach the caller as the word "null".
std::string GetJsonText(std::string_view method)
{
    const Json value = Get<Json>(Class, method);
    return value.IsObject() ? value.Dump() : "";
}

} // namespace

std::string getAppId()
{
    return Get<std::string>(Class, "getAppId");
}

void setAppId(const std::string& appId)
{
    Set(Class, "setAppId", appId);
}

std::string getServerId()
{
    return Get<std::string>(Class, "getServerId");
}

void setServerId(const std::string& serverId)
{
    Set(Class, "setServerId", serverId);
}

std::string setGameLanguage(const std::string& gameLanguage)
{
    // Returns the language that the SDK reports under the method's own name, which need not be the
    // one asked for.
    return Read<std::string>(Set(Class, "setGameLanguage", gameLanguage), "setGameLanguage");
}

ZoneType getZone()
{
    return Get<ZoneType>(Class, "getZone");
}

void setZone(ZoneType zone)
{
    Set(Class, "setZone", zone);
}

bool getUsePush()
{
    return Get<bool>(Class, "getUsePush");
}

void setUsePush(bool usePush)
{
    Set(Class, "setUsePush", usePush);
}

std::string getCompany()
{
    return Get<std::string>(Class, "getCompany");
}

void setCompany(const std::string& company)
{
    Set(Class, "setCompany", company);
}

std::string getChannel()
{
    return Get<std::string>(Class, "getChannel");
}

void setChannel(const std::string& channel)
{
    Set(Class, "setChannel", channel);
}

std::string getMarket()
{
    return Get<std::string>(Class, "getMarket");
}

void setMarket(const std::string& market)
{
    Set(Class, "setMarket", market);
}

int getHttpConnectTimeout()
{
    return Get<int>(Class, "getHttpConnectTimeout");
}

void setHttpConnectTimeout(int httpConnectTimeout)
{
    Set(Class, "setHttpConnectTimeout", httpConnectTimeout);
}

int getHttpReadTimeout()
{
    return Get<int>(Class, "getHttpReadTimeout");
}

void setHttpReadTimeout(int httpReadTimeout)
{
    Set(Class, "setHttpReadTimeout", httpReadTimeout);
}

std::string getConfiguration()
{
    return GetJsonText("getConfiguration");
}

std::string getPermissions()
{
    return GetJsonText("getPermissions");
}

void setPermissions(const Json& permissions)
{
    // Goes in as a JSON value, whereas getPermissions gives a text that the caller has to parse.
    Set(Class, "setPermissions", permissions);
}

std::string getCorvSDKVersion()
{
    return Get<std::string>(Class, "getCorvSDKVersion");
}

std::string getReferenceSDKVersion()
{
    return Get<std::string>(Class, "getReferenceSDKVersion");
}

bool getUseLog()
{
    return Get<bool>(Class, "getUseLog");
}

void setUseLog(bool useLog)
{
    Set(Class, "setUseLog", useLog);
}

std::string getLogUserId()
{
    return Get<std::string>(Class, "getLogUserId");
}

void setLogUserId(const std::string& logUserId)
{
    Set(Class, "setLogUserId", logUserId);
}

bool isRemoteLogging()
{
    return Get<bool>(Class, "isRemoteLogging");
}

bool setIsRemoteLogging(bool isRemoteLogging)
{
    // The result is the SDK's answer and not an echo of the argument: false may mean that logging
    // is off or that no answer came.
    return Read<bool>(Set(Class, "setIsRemoteLogging", isRemoteLogging), "setIsRemoteLogging");
}

bool isRemoteDetailLogging()
{
    return Get<bool>(Class, "isRemoteDetailLogging");
}

void setIsRemoteDetailLogging(bool isRemoteDetailLogging)
{
    Set(Class, "setIsRemoteDetailLogging", isRemoteDetailLogging);
}

int getMaxGameLogSize()
{
    return Get<int>(Class, "getMaxGameLogSize");
}

void setMaxGameLogSize(int maxGameLogSize)
{
    Set(Class, "setMaxGameLogSize", maxGameLogSize);
}

} // namespace corv::Configuration
