#pragma once

#include <string>

#include "support/frame_times.h"
#include "support/harness.h"

namespace bot {

// The bot's measuring mode, off unless BOT_FRAME_TIMES names a file: while
// it lives, every frame the harness steps is timed (its update, and apart
// the draw list built after it), and those that end with a kitchen scene
// running are kept, its first frame included (the scene's construction,
// before that frame, is not in any frame). `finish` prints the summary and
// appends it, as one line, to the file.
class FrameReport {
public:
    explicit FrameReport(engine::testing::Harness& harness);
    ~FrameReport();
    FrameReport(const FrameReport&) = delete;
    FrameReport& operator=(const FrameReport&) = delete;

    void finish(const std::string& what);

private:
    engine::testing::Harness& h;
    std::string file;
    engine::testing::FrameTimes times;
};

}  // namespace bot
