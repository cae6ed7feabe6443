#pragma once

#include "serverlink/packets/Packet.h"

// The two commands that need no session: where the content is, and the login that opens one.

struct GetCdnInfoReqData {
    std::string gameVersion;
    FIELDS(gameVersion)
};

struct GetCdnInfoResData {
    std::string url; // the content server's base address
    std::string version;
    FIELDS(url, version)
};

using GetCdnInfoReqPacket = RequestOf<"GetCdnInfo", GetCdnInfoReqData>;
using GetCdnInfoResPacket = ResponseOf<GetCdnInfoResData>;

struct LoginReqData {
    int corvVid = 0;
    int corvUid = 0;
    int corvDid = 0;
    std::string corvSessionKey; // the access token of the SDK account
    std::string appId;
    std::string appVer;
    std::string country;
    std::string language;
    std::string osVer;
    std::string deviceName;
    std::string pushToken;
    std::string bundleType; // "dist" in the real zone of the SDK, else "dev"
    std::string corvId = "none";
    FIELDS(corvVid, corvUid, corvDid, corvSessionKey, appId, appVer, country, language, osVer, deviceName, pushToken,
           bundleType, corvId)
};

struct LoginResData {
    std::int64_t userUid = 0;
    std::string sessionKey;
    int sessionExpire = 0; // the session's length in seconds
    int isExistingNickname = 0;
    FIELDS(userUid, sessionKey, sessionExpire, isExistingNickname)
};

using LoginReqPacket = RequestOf<"Login", LoginReqData>;
using LoginResPacket = ResponseOf<LoginResData>;
