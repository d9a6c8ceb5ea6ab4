/*
 * Feeds the frame meter made-up timings whose percentiles are known, then one frame timed for
 * real, and reads back the summary, the summary line and the written file. The other tests list
 * the nodes a frame added to a scene tree and parse the flag that names the output file. A frame
 * has to be recorded first, since the list time and the names go to the latest one.
 */
#include "frame_meter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "host_options.h"
#include "support/temp_dir.h"

namespace {

TEST(FrameMeter, SummarisesEveryFrameAndWritesOneRowEach) {
    host::FrameMeter meter;
    // Counts down so the frames arrive slowest first: a percentile taken in order of arrival,
    // without sorting, would come out wrong.
    for (int ms = 100; ms >= 1; --ms) {
        meter.record({int64_t(ms) * 1000000, int64_t(ms) * 2000000});
        meter.recordList(int64_t(ms) * 3000000);  // belongs to the frame just recorded
        if (ms == 100) meter.nameLast("MainScreen", "StartScreen:530");  // the slowest
    }
    const host::FrameMeter::Summary s = meter.summary();
    EXPECT_EQ(s.frames, 100u);
    EXPECT_DOUBLE_EQ(s.cpu.medianMs, 50);
    // Percentiles are recorded values, not averages of neighbours: of 1 to 100 ms the median is
    // 50, not 50.5, and p99 is 99. List times are three times as long, hence 297 below.
    EXPECT_DOUBLE_EQ(s.cpu.p99Ms, 99);
    EXPECT_DOUBLE_EQ(s.cpu.maxMs, 100);
    EXPECT_DOUBLE_EQ(s.wall.maxMs, 200);
    EXPECT_DOUBLE_EQ(s.cpu.totalMs, 5050);
    EXPECT_DOUBLE_EQ(s.list.p99Ms, 297);
    EXPECT_DOUBLE_EQ(s.list.maxMs, 300);
    EXPECT_GT(s.peakRssKb, 0);

    // Frame 101 does no work, so it is expected to stay far below 100 ms and leave frame 1 the
    // worst.
    meter.begin();
    meter.end();  // a real frame, timed
    meter.nameLast("MainScreen");
    EXPECT_EQ(meter.frames().size(), 101u);
    EXPECT_NE(meter.summaryLine().find("worst frame 1 screen MainScreen added StartScreen:530"),
              std::string::npos)
        << meter.summaryLine();
    EXPECT_GE(meter.frames().back().wallNs, 0);

    test_support::TempDir dir;
    std::string error;
    ASSERT_TRUE(meter.write(dir.file("frames.txt"), error)) << error;
    std::ifstream in(dir.file("frames.txt"));
    std::vector<std::string> rows;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') rows.push_back(line);
    // Times are written in microseconds: the first frame's 100000000 ns of CPU time reads 100000.
    ASSERT_EQ(rows.size(), 101u);
    // Only the named frames carry their screen, as a fifth column, and what
    // they added, as a sixth.
    EXPECT_EQ(rows.front(), "1 100000 200000 300000 MainScreen StartScreen:530");
    EXPECT_EQ(std::count(rows[1].begin(), rows[1].end(), ' '), 3);
    EXPECT_EQ(rows.back().substr(rows.back().rfind(' ')), " MainScreen");
    EXPECT_EQ(std::count(rows.back().begin(), rows.back().end(), ' '), 4);
}

TEST(FrameMeter, AFrameNamesTheNodesItAddedLargestFirst) {
    engine::RefPtr<engine::Node> root(engine::Node::create());
    engine::Node* bar = engine::Node::create();
    root->addChild(bar);
    EXPECT_EQ(host::addedNodes(root.get(), engine::Node::madeCount()), "");

    // The count taken here is the dividing line: root and bar were made before it and are left
    // out.
    const uint64_t before = engine::Node::madeCount();
    // A popup of four nodes on the bar, a label beside it, and a node made
    // but never added, which the frame did not add to the screen.
    engine::Node* popup = engine::Node::create();
    // The popup's sprites are counted under its class name, so one node and three children give
    // StartScreen:4.
    popup->setGameClassName("StartScreen");
    for (int i = 0; i < 3; ++i) popup->addChild(engine::Sprite::create());
    bar->addChild(popup);
    bar->addChild(engine::Label::createWithSystemFont("1", "", 20));
    engine::RefPtr<engine::Node> loose(engine::Node::create());
    EXPECT_EQ(host::addedNodes(root.get(), before), "StartScreen:4+Label:1");
    EXPECT_EQ(host::addedNodes(root.get(), engine::Node::madeCount()), "");
}

TEST(FrameMeter, TheMeasureFlagNamesTheFile) {
    host::HostOptions options;
    std::string error;
    const char* argv[] = {"foodtruck", "--headless", "--measure", "out/frames.txt"};
    ASSERT_TRUE(host::parseHostOptions(4, argv, options, error)) << error;
    EXPECT_EQ(options.measureFile, "out/frames.txt");
    const char* bare[] = {"foodtruck", "--measure"};
    EXPECT_FALSE(host::parseHostOptions(2, bare, options, error));
    EXPECT_NE(error.find("--measure needs a value"), std::string::npos);
}

}  // namespace
