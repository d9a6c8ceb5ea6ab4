/*
 * Checks the two stages in which the host accepts or refuses its options. Parsing judges the
 * arguments alone: unknown flags, missing values and numbers out of range. The path check then
 * looks at the file system, before a run could fail on a bad path. Both stages are compared with
 * the exact error text, where an empty text means accepted, so rewording a message means changing
 * its case here.
 */
#include "host_options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

// The error parsing these arguments gives ("" when they parse).
std::string parseError(std::vector<const char*> args) {
    // The parser expects the program's name first, as in main. The vector is a copy, so the insert
    // leaves the caller's table as it was.
    args.insert(args.begin(), "foodtruck");
    host::HostOptions options;
    std::string error;
    if (host::parseHostOptions(int(args.size()), args.data(), options, error)) return "";
    // A refusal without a message must not return an empty string, which would pass for success.
    return error.empty() ? "(no message)" : error;
}

TEST(HostOptions, AFlagWithoutItsValueIsNamedNotTheFlagAfterIt) {
    struct Case {
        std::vector<const char*> args;
        std::string error;
    };
    // A word starting with two dashes is never taken as a value: in "--data --seed 1" the error
    // names --data, rather than --seed becoming the folder and 1 a stray argument.
    const Case cases[] = {
        {{"--data", "--seed", "1"}, "--data needs a value"},
        {{"--data", "--headless"}, "--data needs a value"},
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--shots", "--clock", "5"}, "--shots needs a value"},
        {{"--seed", "x"}, "bad value for --seed: 'x'"},
        // A value may start with one dash (a number), and is then range checked.
        {{"--clock", "-5"},
         "--clock -5: out of range (0 to 253402300799, 1970 to the end of 9999)"},
        {{"--clock", "253402300799"}, ""},
        {{"--clock", "99999999999999"},
         "--clock 99999999999999: out of range (0 to 253402300799, 1970 to the end of 9999)"},
        {{"--bogus", "1"}, "unknown flag --bogus"},
        // A misspelt flag is unknown, not one whose value is missing.
        {{"--headles", "--script", "x"}, "unknown flag --headles"},
        {{"--headles"}, "unknown flag --headles"},
        {{"stray"}, "unknown argument stray"},
        {{"--data", "d", "--seed", "1", "--headless"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(parseError(c.args), c.error) << c.args.front();
}

TEST(HostOptions, PathsThatCannotServeAreRefusedBeforeTheGameStarts) {
    test_support::TempDir dir;
    // Each unnamed stream closes at the end of its statement, so the file is complete on disk
    // before any check looks at it.
    std::ofstream(dir.file("script.txt")) << "quit\n";
    std::ofstream(dir.file("plain")) << "x";
    std::filesystem::create_directory(dir.file("assets"));
    struct Case {
        const char* what;
        host::HostOptions options;
        std::string error;
    };
    // Starts from default options and sets only what the case is about, so an error can come only
    // from that path. The defaults themselves have to pass, or the cases expecting no error would
    // fail.
    auto with = [](auto set) {
        host::HostOptions o;
        set(o);
        return o;
    };
    // Names are joined on without a separator, which relies on the path ending in a slash.
    const std::string d = dir.path();
    const Case cases[] = {
        {"all good", with([&](auto& o) {
             o.assetsDir = d + "assets";
             o.scriptFile = d + "script.txt";
             // The data and shots folders may be absent at the start, unlike the assets folder and
             // the script. If something already stands at their path, it has to be a folder, as
             // later cases show.
             o.dataDir = d + "data-made-later";
             o.shotsDir = d + "shots-made-later";
         }),
         ""},
        {"missing assets", with([&](auto& o) { o.assetsDir = d + "nowhere"; }),
         "--assets " + d + "nowhere: no such folder"},
        {"assets a file", with([&](auto& o) { o.assetsDir = d + "plain"; }),
         "--assets " + d + "plain: not a folder"},
        {"shots a device", with([](auto& o) { o.shotsDir = "/dev/null"; }),
         "--shots /dev/null: not a folder"},
        {"data a file", with([&](auto& o) { o.dataDir = d + "plain"; }),
         "--data " + d + "plain: not a folder"},
        {"missing script", with([&](auto& o) { o.scriptFile = d + "none.txt"; }),
         "--script " + d + "none.txt: no such file"},
        {"script a folder", with([&](auto& o) { o.scriptFile = d + "assets"; }),
         "--script " + d + "assets: not a file"},
        {"missing records", with([&](auto& o) { o.recordsFile = d + "none.json"; }),
         "--records " + d + "none.json: no such file"},
        // The measure file is written only as the run ends: refused at its start.
        {"measure made later", with([&](auto& o) { o.measureFile = d + "frames.txt"; }), ""},
        {"measure over a file", with([&](auto& o) { o.measureFile = d + "plain"; }), ""},
        {"measure in no folder", with([&](auto& o) { o.measureFile = d + "nowhere/frames.txt"; }),
         "--measure " + d + "nowhere/frames.txt: no such folder " + d + "nowhere"},
        {"measure a folder", with([&](auto& o) { o.measureFile = d + "assets"; }),
         "--measure " + d + "assets: not a file"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The result and the message are checked together: a refusal must explain itself, and an
        // accepted set of options must leave the error empty.
        const bool ok = host::checkHostPaths(c.options, error);
        EXPECT_EQ(ok, c.error.empty()) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

// A folder or file the program may not write (the permission bits bind
// every user but root, who writes through them).
TEST(HostOptions, AMeasureFileThatCannotBeWrittenIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes through permission bits";
    test_support::TempDir dir;
    namespace fs = std::filesystem;
    fs::create_directory(dir.file("locked"));
    std::ofstream(dir.file("readonly.txt")) << "x";
    // The file is written before its rights are taken away, as it could not be opened for writing
    // afterwards.
    fs::permissions(dir.file("readonly.txt"), fs::perms::owner_read);
    // Read and search rights stay, so the folder can still be looked into and only creating a file
    // in it fails.
    fs::permissions(dir.file("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    // The first file does not exist yet, so its folder's rights decide. The second exists in a
    // writable folder, so its own rights decide. Each gets its own message.
    const std::pair<std::string, std::string> cases[] = {
        {dir.file("locked") + "/frames.txt", ": its folder cannot be written"},
        {dir.file("readonly.txt"), ": cannot be written"},
    };
    for (const auto& [path, why] : cases) {
        host::HostOptions o;
        o.measureFile = path;
        std::string error;
        EXPECT_FALSE(host::checkHostPaths(o, error)) << path;
        EXPECT_EQ(error, "--measure " + path + why);
    }
    // Restores the rights before the temporary folder is removed at the end of the scope. The loop
    // uses EXPECT rather than ASSERT, so a failed case still reaches this line.
    fs::permissions(dir.file("locked"), fs::perms::owner_all);
}

}  // namespace
