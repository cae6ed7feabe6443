/*
 * Pins down the JSON text that packets are written in: how large integers and unusual characters
 * look, and what stands for a request without fields.
 */
#include "serverlink/packets/InventoryPackets.h"
#include "serverlink/packets/PostPackets.h"
#include "serverlink/packets/TombPackets.h"
#include "serverlink/packets/UserPackets.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(WireJson, QuotesAnIntegerOfMoreThanFifteenSignificantDigits)
{
    // Trailing zeros are not significant: 1234567890123450000 has 15 digits that count and stays
    // plain, while 1000000000000001 has 16 and is quoted.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {-120, "-120"},
        {999'999'999'999'999, "999999999999999"},
        {-999'999'999'999'999, "-999999999999999"},
        {1'000'000'000'000'001, R"("1000000000000001")"},
        {1'234'567'890'123'450'000, "1234567890123450000"},
        {1'000'000'000'000'000'000, "1000000000000000000"},
        {std::numeric_limits<std::int64_t>::min(), R"("-9223372036854775808")"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(WireJson(number), text);
        // Both forms must read back as the same integer.
        EXPECT_EQ(FromJson<std::int64_t>(Json::Parse(text)), number);
    }
}

TEST(WireJson, WritesTextsInPlainAscii)
{
    // The slash and `>` stay as they are, but `<` and 0x7F are escaped; the emoji becomes a
    // surrogate pair.
    EXPECT_EQ(WireJson("<a>\"\\/\b\t\n\f\r\x01\x7f~é가😀"),
              R"("\u003Ca>\"\\/\b\t\n\f\r\u0001\u007F~\u00E9\uAC00\uD83D\uDE00")");
}

TEST(Packets, ARequestWithoutFieldsIsEmptyOrNullAsItsCommandWants)
{
    // The two forms are not interchangeable; each packet type fixes its own.
    EXPECT_TRUE(UpgradeInventoryReqPacket().ToString().starts_with(R"({"requestData":{},"seq")"));
    EXPECT_TRUE(RefreshPostReqPacket().ToString().starts_with(R"({"requestData":{},"seq")"));
    EXPECT_TRUE(GetUserInfoReqPacket().ToString().starts_with(R"({"requestData":null,"seq")"));
    EXPECT_TRUE(EnterTombReqPacket().ToString().starts_with(R"({"requestData":null,"seq")"));
}

} // namespace
