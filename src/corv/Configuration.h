#pragma once

#include "corv/ResultAPI.h"

// The settings that the SDK needs before it starts. They live in the SDK; every call is answered at once, and a getter
// that gets no answer gives an empty text, false or 0.

namespace corv {

enum class ZoneType { SANDBOX, TEST, REAL };
ENUM_NAMES(ZoneType, SANDBOX, TEST, REAL)

namespace Configuration {

std::string getAppId();
void setAppId(const std::string& appId);
std::string getServerId();
void setServerId(const std::string& serverId);
std::string setGameLanguage(const std::string& gameLanguage);
ZoneType getZone();
void setZone(ZoneType zone);
bool getUsePush();
void setUsePush(bool usePush);
std::string getCompany();
void setCompany(const std::string& company);
std::string getChannel();
void setChannel(const std::string& channel);
std::string getMarket();
void setMarket(const std::string& market);
int getHttpConnectTimeout();
void setHttpConnectTimeout(int httpConnectTimeout);
int getHttpReadTimeout();
void setHttpReadTimeout(int httpReadTimeout);

// These two give JSON texts.
std::string getConfiguration();
std::string getPermissions();
void setPermissions(const Json& permissions);

std::string getCorvSDKVersion();
std::string getReferenceSDKVersion();

bool getUseLog();
void setUseLog(bool useLog);
std::string getLogUserId();
void setLogUserId(const std::string& logUserId);
bool isRemoteLogging();
bool setIsRemoteLogging(bool isRemoteLogging);
bool isRemoteDetailLogging();
void setIsRemoteDetailLogging(bool isRemoteDetailLogging);
int getMaxGameLogSize();
void setMaxGameLogSize(int maxGameLogSize);

} // namespace Configuration
} // namespace corv
