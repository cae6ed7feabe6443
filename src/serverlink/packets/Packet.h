#pragma once

#include "engine/core/ApplicationState.h"
#include "engine/data/JsonFields.h"
#include "foundation/json/WireJson.h"
#include "serverlink/packets/NetErrorCode.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The envelopes in which a command and its answer travel. Packets are plain values; only the stamp and the session
// need a running game, so the server can read and write them too.

// What every request carries beside its record. NetTask stamps it when the request is sent.
struct RequestPacket {
    int seq = 0;
    std::int64_t userUid = 0;
    std::string sessionKey;
    std::string apiName;
    std::string apiVer;
    std::int64_t timestamp = 0; // seconds since 1970
    int isRetry = 0;
    FIELDS(seq, userUid, sessionKey, apiName, apiVer, timestamp, isRetry)

    // Gives the packet the next sequence number, the session, the game's version and the time.
    void Stamp();

    // The running game's session. Each login sets it anew; the numbering runs on.
    static inline PerApplication<int> staticSeq;
    static inline PerApplication<std::int64_t> staticUserUid;
    static inline PerApplication<std::string> staticSessionKey;
    static inline PerApplication<int> staticSessionExpire; // seconds
    static inline PerApplication<int> staticVid;           // the number of the SDK account
};

// A command's name as a template argument.
template <std::size_t Size>
struct CommandName {
    constexpr CommandName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
    char text[Size];
};

template <CommandName Name, class Data>
struct RequestOf : RequestPacket {
    static constexpr std::string_view ApiName = Name.text;

    RequestOf() { apiName = ApiName; }

    Data requestData;
    FIELDS_WITH_BASE(RequestPacket, requestData)

    std::string ToString() const { return WireJson(ToJson(*this)); }
};

struct ResponseResult {
    NetErrorCode code{};
    std::string msg; // for developers; never shown
    FIELDS(code, msg)
};

struct ResponsePacket {
    int seq = 0;
    std::int64_t userUid = 0;
    std::string sessionKey;
    std::string apiName;
    std::string apiVer;
    std::int64_t timestamp = 0; // the server's seconds since 1970
    ResponseResult result;
    FIELDS(seq, userUid, sessionKey, apiName, apiVer, timestamp, result)
};

// `Data` declares what a successful answer must hold, and NetTask hands on no answer that holds less: every member that
// is a record and not a std::optional, and every list named in `Data::NeededLists`. Any other list reads as empty when
// it is absent.
template <class Data>
struct ResponseOf : ResponsePacket {
    Data returnData;
    FIELDS_WITH_BASE(ResponsePacket, returnData)
};

struct NeededList {
    std::string_view key;
    std::size_t leastEntries = 0;
};
