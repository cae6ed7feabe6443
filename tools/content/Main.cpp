/*
 * Fills Options from the command line, then either draws a preview picture or runs a build and
 * prints its errors one to a line. The exit status is 0 on success and 1 for errors in the sources
 * or an exception that reaches main, while a malformed command line ends with the status that
 * CLI11 gives it.
 */
#include "tools/content/Content.h"
#include "tools/content/art/Preview.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
try {
    content::Options options;
    options.assets = "assets";
    options.cache = content::Cache::DefaultFolder();
    content::Path previewed;
    content::Path previewFile = "preview.png";

    CLI::App app("Builds Trundle's resources and downloadable content from their sources.", "trundle-content");
    app.add_option("--assets", options.assets, "The sources")->capture_default_str();
    app.add_option("--settings", options.settings, "Overrides the salt or the certificate of the seal");
    app.add_option("--cache", options.cache, "Where slow results are kept between runs")->capture_default_str();
    app.add_option("--tests", options.testAssets, "Build these test sources into tests.zip instead");
    app.add_option("--to", previewFile, "The picture that --preview writes")->capture_default_str();
    CLI::Option_group* task = app.add_option_group("Task");
    task->add_option("--out", options.out, "Write builtin.zip and content/ into this folder");
    task->add_option("--preview", previewed, "Draw the sprites of an art folder or sheet")->check(CLI::ExistingPath);
    // Exactly one of --out and --preview has to be given, so a run that gets past the preview
    // branch below has been told its output folder.
    task->require_option(1);
    CLI11_PARSE(app, argc, argv);

    if (!previewed.empty()) {
        content::WriteFile(previewFile, content::DrawPreview(content::Build(options), previewed));
        return 0;
    }
    const std::vector<std::string> errors = content::BuildContent(options);
    for (const std::string& error : errors)
        std::cerr << error << '\n';
    return errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
