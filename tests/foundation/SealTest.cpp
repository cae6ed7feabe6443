#include "foundation/seal/Digest.h"
#include "foundation/seal/SealKey.h"

#include <gtest/gtest.h>

namespace {

// The expected values come from the openssl command line:
//   KEY=$(printf 'certificate수레길' | openssl sha1 -r | cut -c1-16 | tr a-f A-F), which is C18D0E192F0E5A85,
//   then `openssl enc -aes-128-cbc -iv 0` or `openssl enc -rc4` with that text's bytes, and `openssl sha1 -binary`.
const SealKey Key("certificate", "수레길");
const std::string Command = R"({"api":"Login","name":"광부"})";
const std::string SealedCommand = "WRVxaNDYjtZgxsSFF6CIhTjXVha21WcbU/9j4/EMeIylHv5Er0N3sliC4vey2GyZwlxBPA==";

TEST(Seal, AgreesWithTheOpensslCommandLine)
{
    EXPECT_EQ(Key.SealCommand(Command), SealedCommand);
    EXPECT_EQ(Key.OpenCommand(SealedCommand + "\n"), Command);
    EXPECT_EQ(Key.SealCommand(""), "2b7mH0CB1HZgIiKJbrhcAto5o+5ea0sNMlW/75VgGJCv2AcJ");
    EXPECT_EQ(UpperHex(Key.SealFile("1,gold,5")), "47E871F471A1B0EB8871C42EF203990239C525945B2F715FCC626F98");
    EXPECT_EQ(UpperHex(Md5("abc")), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(Seal, ADamagedCommandNeverOpens)
{
    for (std::size_t i = 0; i + 3 < SealedCommand.size(); ++i) {
        std::string damaged = SealedCommand;
        damaged[i] = damaged[i] == 'A' ? 'B' : 'A';
        try {
            EXPECT_FALSE(Key.OpenCommand(damaged)) << i;
        } catch (const SealError&) { // bad padding
        }
    }
    for (const std::string& text : {std::string(), std::string("AAAA"), std::string("<html>!!"), std::string("===="),
                                    SealedCommand.substr(1), SealedCommand.substr(4), "AA=A" + SealedCommand})
        EXPECT_THROW(Key.OpenCommand(text), SealError) << text;
}

TEST(Seal, AFileOpensOnlyWholeAndWithItsKey)
{
    std::string plain;
    for (int i = 0; i < 1000; ++i)
        plain += static_cast<char>(i);
    std::string sealed = Key.SealFile(plain);
    EXPECT_EQ(Key.OpenFile(sealed), plain);
    EXPECT_FALSE(SealKey("another certificate", "수레길").OpenFile(sealed));
    sealed[500] ^= 1;
    EXPECT_FALSE(Key.OpenFile(sealed));

    EXPECT_EQ(Key.OpenFile(Sha1("")), "");
    EXPECT_FALSE(Key.OpenFile(std::string(20, 'x')));
    EXPECT_THROW(Key.OpenFile(std::string(19, 'x')), SealError);
}

} // namespace
