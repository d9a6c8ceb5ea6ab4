#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/frame_timing.h"

namespace engine {
class Node;
}

namespace host {

// The desktop host's measuring mode (--measure FILE): the CPU and wall time
// of every frame's update (the sandbox host's tick and the director's tick;
// screenshots are drawn outside it), the CPU time of building the frame's
// draw list after it (as a phone does every frame; timed apart), of the
// launch, and the process's peak memory, written as one row per frame with a
// summary. Each row may name the screen the frame ended on and what the
// frame added to it, so a slow frame names itself.
class FrameMeter {
public:
    struct Sample {
        int64_t cpuNs = 0;
        int64_t wallNs = 0;
        int64_t listCpuNs = 0;  // the draw list built after the update
    };
    using Spread = engine::TimeSpread;
    struct Summary {
        std::size_t frames = 0;
        Spread cpu, wall, list;
        Sample launch;
        long peakRssKb = 0;
    };

    void begin();
    void end();  // closes the frame begun last
    void record(Sample frame) { frames_.push_back(frame); }
    // The CPU time of the last frame's draw list.
    void recordList(int64_t cpuNs) {
        if (!frames_.empty()) frames_.back().listCpuNs = cpuNs;
    }
    // The screen the last frame ended on and what it added (addedNodes;
    // empty: nothing), its row's last columns.
    void nameLast(std::string screen, std::string added = {});
    void setLaunch(Sample s) { launch_ = s; }
    Sample now() const;  // this thread's CPU time and the steady clock

    const std::deque<Sample>& frames() const { return frames_; }
    Summary summary() const;
    // "frame cpu_us wall_us list_us screen added" rows, then the summary as
    // "#" lines.
    bool write(const std::string& path, std::string& error) const;
    // One line: frames, median / p99 / max CPU in ms, launch, peak memory,
    // the draw list's median / p99 / max CPU, and the frame of the most CPU
    // with its screen and what it added.
    std::string summaryLine() const;

private:
    // The screen a frame ended on, as an index into screenNames_ (0: none
    // named), and what it added, kept only for the frames that added
    // something: a run of 35,000 frames holds a few bytes a frame, so the
    // meter adds little to the peak it measures.
    std::string screenOf(std::size_t frame) const;
    std::string addedBy(std::size_t frame) const;

    std::deque<Sample> frames_;     // grown a block at a time, never copied whole
    std::deque<uint16_t> screens_;  // by frame
    std::vector<std::string> screenNames_{std::string()};     // 0 is no name
    std::vector<std::pair<std::size_t, std::string>> added_;  // by frame, in order
    Sample started_;
    Sample launch_;
};

// What was added under root since madeCount was `since`: each node made
// since whose parent was there before (or is root), named by its game class
// (else its engine class) with the count of nodes it brings, the largest
// first, at most three: "StartScreen:530+Label:1". Empty when none.
std::string addedNodes(engine::Node* root, uint64_t since);

// The process's memory now, for a script's `memory NAME` line: resident
// size and its peak (the kernel's), and the bytes malloc holds in use, which
// follow what the game keeps even where freed pages stay resident, and of
// that heap what the file cache's parsed plists take (held to its budget),
// the resident size split into mapped files (code, libraries) and anonymous
// pages (heap, stacks), and the bytes malloc holds free (freed memory that
// may stay resident; on jemalloc, the free room in its pages in use).
// "rss N KB, peak N KB, heap N KB, plist cache N KB, mapped files N KB,
// anonymous N KB, malloc free N KB".
std::string memoryLine();

}  // namespace host
