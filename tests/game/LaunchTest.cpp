// The real `trundle`, started as a player would start it.

#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace {

TEST(Launch, WhatIsWrongIsOneLineThatNamesIt)
{
    const TempFolder folder;
    // Writes a file for one case and returns its path in quotes, ready for the shell.
    const auto file = [&](const char* name, std::string_view text) {
        Files::Write(folder.Path() / name, text);
        return fmt::format("'{}'", (folder.Path() / name).string());
    };
    // Keeps the program's data inside the temporary folder, away from a player's own.
    const std::string data = fmt::format("--data '{}/data' ", folder.Path().string());
    // Each case pairs the options with a part of the expected message. The last one makes "taken"
    // a plain file and asks for a data folder beneath it, which cannot be created.
    const std::pair<std::string, std::string> cases[] = {
        {data + "--settings " + file("a.json", R"({"gatway": ""})"), R"(a.json: unknown key "gatway")"},
        {data + "--settings " + file("b.json", R"({"platform": "amiga"})"), R"(b.json: platform: "amiga")"},
        {data + "--settings " + file("c.json", "{\n\"salt\" 1}"), "c.json: malformed JSON at line 2"},
        {data + "--settings " + file("d.json", R"({"certificate": "none.der"})"), "certificate: there is no file"},
        {data + "--scene Nowhere", R"(there is no scene "Nowhere")"},
        {"--data " + file("taken", "") + "/data", "taken/data"}};

    const Files::Path program = Files::ResourceFolder() / "../../bin/trundle";
    const Files::Path log = folder.Path() / "log";
    for (const auto& [options, message] : cases) {
        SCOPED_TRACE(options);
        // The shell truncates the log for each case, so it holds the words of this run alone.
        EXPECT_NE(std::system(fmt::format("'{}' {} 2>'{}'", program.string(), options, log.string()).c_str()), 0);
        const std::string said = Files::Read(log).value();
        EXPECT_THAT(said, testing::HasSubstr(message));
        // Exactly one line break, so neither silence nor a second line passes.
        EXPECT_EQ(std::ranges::count(said, '\n'), 1);
    }
}

} // namespace
