#include "game_log.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "engine/log.h"
#include "support/read_file.h"
#include "support/temp_dir.h"

namespace {

// The log file stops taking lines in the middle of a run (the disk filled
// up: a file size limit at the file's size makes its next write fail, even
// for root). The host says so on stderr once, and the game's lines go on
// on the terminal from the one the file refused; with --verbose they were
// there already and none shows twice.
TEST(GameLog, ALogThatCannotBeWrittenMidRunIsToldOnceOnTheTerminal) {
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "quiet");
        test_support::TempDir data;
        host::routeGameLog(data.path(), verbose);
        const std::string file = data.file(host::kLogFileName);
        // More than the terminal gets below: its capture is a file too.
        std::string taken;
        testing::internal::CaptureStderr();
        for (int i = 1; i <= 16; ++i) {
            engine::log("line %d, which the file takes", i);
            taken += "line " + std::to_string(i) + ", which the file takes\n";
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), verbose ? taken : "");
        const auto written = std::filesystem::file_size(file);
        testing::internal::CaptureStderr();
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit full = old;
        full.rlim_cur = written;
        auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
        engine::log("a line the file refuses");
        engine::log("a later line");
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldHandler);
        const std::string terminal = testing::internal::GetCapturedStderr();
        std::string error;
        engine::setLogFile("", error);
        engine::setLogToStderr(true);

        const std::string told = "host: cannot write the log file " + file +
                                 " any more (File too large); the game's lines go to the "
                                 "terminal\n";
        const std::string expected = verbose ? "a line the file refuses\n" + told + "a later line\n"
                                             : told + "a line the file refuses\na later line\n";
        EXPECT_EQ(terminal, expected);
        EXPECT_EQ(test_support::readFile(file), taken);
    }
}

}  // namespace
