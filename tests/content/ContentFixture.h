#pragma once

#include "tests/support/TestApplication.h"
#include "tools/content/Content.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

// Runs the content tool over a few sources in a folder of the test's own.
class ContentFixture : public testing::Test {
protected:
    using Files = std::map<std::string, std::string>;

    ContentFixture();

    // Writes the sources, by their paths in the assets folder, and builds. Gives the errors, one a line.
    std::string Build(const Files& sources);

    // The entries of an archive in the output folder.
    Files Archive(const content::Path& name = "builtin.zip") const;
    nlohmann::ordered_json BuiltInJson(const std::string& entry) const;

    static std::string Sheet(const std::string& contents);

    TempFolder temporary;
    content::Path folder = temporary.Path() / "with 한글";
    content::Options options;
};
