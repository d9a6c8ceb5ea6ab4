/*
 * Collects one timing sample per frame and turns the samples into a summary line and a file of
 * rows. A frame goes through begin and end, which append its sample; the draw list time and the
 * names are then attached to that last sample, so they must follow end. Frames are identified by
 * their index in frames_, which the screen and added-node records share. Two free functions supply
 * text for reports: one describes the nodes new under a root, the other the process's memory.
 */
#include "frame_meter.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/file_utils.h"
#include "engine/frame_timing.h"
#include "engine/freed_memory.h"
#include "engine/node.h"

namespace host {

// Leaves listCpuNs at 0; recordList fills it in later.
FrameMeter::Sample FrameMeter::now() const {
    return Sample{engine::threadCpuNs(), engine::steadyNs()};
}

// Does nothing before the first frame. Calling it again for the same frame replaces the earlier
// names.
void FrameMeter::nameLast(std::string screen, std::string added) {
    if (frames_.empty()) return;
    const std::size_t frame = frames_.size() - 1;
    auto known = std::find(screenNames_.begin(), screenNames_.end(), screen);
    // Indices are stored in 16 bits, so a new name is added only while its index still fits: at
    // size 65,535 it gets index 65,535, and after that unknown names are no longer stored.
    if (known == screenNames_.end() && screenNames_.size() <= UINT16_MAX)
        known = screenNames_.insert(screenNames_.end(), std::move(screen));
    // Frames that were never named get index 0, the empty name, so screens_ stays lined up with
    // frames_.
    screens_.resize(frames_.size());
    if (known != screenNames_.end()) screens_.back() = uint16_t(known - screenNames_.begin());
    // Keeps at most one entry per frame, in rising frame order, which the binary search in addedBy
    // relies on.
    if (!added_.empty() && added_.back().first == frame) added_.pop_back();
    if (!added.empty()) added_.emplace_back(frame, std::move(added));
}

std::string FrameMeter::screenOf(std::size_t frame) const {
    return frame < screens_.size() ? screenNames_[screens_[frame]] : std::string();
}

// added_ skips frames that added nothing, so lower_bound may land on a later frame. With entries
// for 3 and 9, asking for 5 finds 9, and the equality test turns that into an empty string.
std::string FrameMeter::addedBy(std::size_t frame) const {
    const auto it = std::lower_bound(
        added_.begin(), added_.end(), frame,
        [](const std::pair<std::size_t, std::string>& a, std::size_t f) { return a.first < f; });
    return it != added_.end() && it->first == frame ? it->second : std::string();
}

// There is a single start sample, so frames cannot nest: a second begin discards the first.
void FrameMeter::begin() { started_ = now(); }

void FrameMeter::end() {
    const Sample t = now();
    record(Sample{t.cpuNs - started_.cpuNs, t.wallNs - started_.wallNs});
}

// Works on copies of the columns, leaving the samples in frame order. The peak memory is that of
// the whole process so far, not just of the measured frames.
FrameMeter::Summary FrameMeter::summary() const {
    Summary s;
    s.frames = frames_.size();
    std::vector<int64_t> cpu, wall, list;
    for (const Sample& f : frames_) {
        cpu.push_back(f.cpuNs);
        wall.push_back(f.wallNs);
        list.push_back(f.listCpuNs);
    }
    s.cpu = engine::spreadOf(std::move(cpu));
    s.wall = engine::spreadOf(std::move(wall));
    s.list = engine::spreadOf(std::move(list));
    s.launch = launch_;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    s.peakRssKb = usage.ru_maxrss;
    return s;
}

std::string FrameMeter::summaryLine() const {
    const Summary s = summary();
    char buf[400];
    std::snprintf(buf, sizeof buf,
                  "measure: %zu frames; cpu ms median %.3f p99 %.3f max %.3f total %.1f; "
                  "wall ms median %.3f p99 %.3f max %.3f total %.1f; launch cpu %.1f wall %.1f "
                  "ms; peak rss %ld KB; list cpu ms median %.3f p99 %.3f max %.3f",
                  s.frames, s.cpu.medianMs, s.cpu.p99Ms, s.cpu.maxMs, s.cpu.totalMs,
                  s.wall.medianMs, s.wall.p99Ms, s.wall.maxMs, s.wall.totalMs,
                  double(s.launch.cpuNs) / 1e6, double(s.launch.wallNs) / 1e6, s.peakRssKb,
                  s.list.medianMs, s.list.p99Ms, s.list.maxMs);
    std::string line = buf;
    if (frames_.empty()) return line;
    // The slowest frame names itself: a regression shows where it falls.
    std::size_t worst = 0;
    // Worst means the most CPU time, not wall time, and the strict comparison keeps the earliest
    // of equal frames. The number printed is one higher than the index, matching the rows of
    // write.
    for (std::size_t i = 1; i < frames_.size(); ++i)
        if (frames_[i].cpuNs > frames_[worst].cpuNs) worst = i;
    const auto named = [](std::string name) { return name.empty() ? std::string("-") : name; };
    line += "; worst frame " + std::to_string(worst + 1) + " screen " + named(screenOf(worst)) +
            " added " + named(addedBy(worst));
    return line;
}

// Replaces an existing file. Times are cut to whole microseconds, so 2,345,678 ns is written as
// 2345.
bool FrameMeter::write(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::trunc);
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    out << "# frame cpu_us wall_us list_us screen added\n";
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        out << i + 1 << ' ' << frames_[i].cpuNs / 1000 << ' ' << frames_[i].wallNs / 1000 << ' '
            << frames_[i].listCpuNs / 1000;
        // A row with added nodes but no screen gets "-" in the screen column, so the added text
        // stays in the sixth column. With neither, both columns are left out.
        const std::string screen = screenOf(i), added = addedBy(i);
        if (!screen.empty())
            out << ' ' << screen;
        else if (!added.empty())
            out << " -";
        if (!added.empty()) out << ' ' << added;
        out << '\n';
    }
    out << "# " << summaryLine() << '\n';
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// Relies on made indices rising with each node created. With since at 100, a child with index 100
// is old and is searched further, while one with index 101 is new and is reported with everything
// below it. The early return spares the walk in frames that made no node.
std::string addedNodes(engine::Node* root, uint64_t since) {
    if (!root || engine::Node::madeCount() <= since) return {};
    struct Part {
        std::string name;
        std::size_t nodes;
    };
    std::vector<Part> parts;
    // Counts top and all its descendants with an explicit stack, so a deep tree does not use up
    // the call stack.
    const auto count = [](engine::Node* top) {
        std::size_t n = 0;
        std::vector<engine::Node*> open{top};
        while (!open.empty()) {
            engine::Node* node = open.back();
            open.pop_back();
            ++n;
            for (engine::Node* child : node->getChildren()) open.push_back(child);
        }
        return n;
    };
    // Down the nodes that were there before; a new one is counted whole.
    std::vector<engine::Node*> open{root};
    while (!open.empty()) {
        engine::Node* node = open.back();
        open.pop_back();
        for (engine::Node* child : node->getChildren()) {
            if (child->getMadeIndex() <= since) {
                open.push_back(child);
                continue;
            }
            const std::string& game = child->getGameClassName();
            parts.push_back({game.empty() ? child->getClassName() : game, count(child)});
        }
    }
    // Stable, so parts of equal size keep the order in which the walk found them.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const Part& a, const Part& b) { return a.nodes > b.nodes; });
    std::string out;
    for (std::size_t i = 0; i < parts.size() && i < 3; ++i) {
        if (!out.empty()) out += '+';
        out += parts[i].name + ':' + std::to_string(parts[i].nodes);
    }
    return out;
}

std::string memoryLine() {
    // The resident size split by what backs it: the pages of mapped files
    // (the program's own code as it first runs, the libraries), which the
    // kernel drops as it needs and which stop growing once every truck's
    // code has run, and the anonymous pages (the heap, the stacks).
    long filesKb = 0, anonKb = 0;
    // Each row is tried against both patterns, and a value changes only on the row that matches.
    // If the file cannot be opened, both figures stay 0.
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char row[256];
        while (std::fgets(row, sizeof row, status)) {
            std::sscanf(row, "RssFile: %ld kB", &filesKb);
            std::sscanf(row, "RssAnon: %ld kB", &anonKb);
        }
        std::fclose(status);
    }
    long rssKb = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        long pages = 0, resident = 0;
        // The second field counts resident pages: 2,500 pages of 4,096 bytes give 2,500 * 4 =
        // 10,000 KB.
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) == 2)
            rssKb = resident * (sysconf(_SC_PAGESIZE) / 1024);
        std::fclose(statm);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const engine::HeapFigures heap = engine::heapFigures();
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "rss %ld KB, peak %ld KB, heap %zu KB, plist cache %zu KB, mapped files %ld KB, "
                  "anonymous %ld KB, malloc free %zu KB",
                  rssKb, usage.ru_maxrss, heap.inUse / 1024,
                  engine::FileUtils::getInstance()->cachedPlistBytes() / 1024, filesKb, anonKb,
                  heap.keptFree / 1024);
    return buf;
}

}  // namespace host
