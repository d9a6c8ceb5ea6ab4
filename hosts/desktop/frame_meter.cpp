#include "frame_meter.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace host {
namespace {

int64_t nanoseconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Nearest-rank percentile of sorted values, in ms.
double rank(const std::vector<int64_t>& sorted, double p) {
    if (sorted.empty()) return 0;
    const auto r = std::size_t(std::ceil(p * double(sorted.size())));
    return double(sorted[std::clamp<std::size_t>(r, 1, sorted.size()) - 1]) / 1e6;
}

FrameMeter::Spread spread(std::vector<int64_t> ns) {
    FrameMeter::Spread s;
    if (ns.empty()) return s;
    std::sort(ns.begin(), ns.end());
    s.medianMs = rank(ns, 0.5);
    s.p99Ms = rank(ns, 0.99);
    s.maxMs = double(ns.back()) / 1e6;
    for (int64_t v : ns) s.totalMs += double(v) / 1e6;
    return s;
}

}  // namespace

FrameMeter::Sample FrameMeter::now() const {
    return Sample{nanoseconds(CLOCK_THREAD_CPUTIME_ID), nanoseconds(CLOCK_MONOTONIC)};
}

void FrameMeter::nameLast(std::string screen) {
    if (frames_.empty()) return;
    screens_.resize(frames_.size());
    screens_.back() = std::move(screen);
}

void FrameMeter::begin() { started_ = now(); }

void FrameMeter::end() {
    const Sample t = now();
    record(Sample{t.cpuNs - started_.cpuNs, t.wallNs - started_.wallNs});
}

FrameMeter::Summary FrameMeter::summary() const {
    Summary s;
    s.frames = frames_.size();
    std::vector<int64_t> cpu, wall, list;
    for (const Sample& f : frames_) {
        cpu.push_back(f.cpuNs);
        wall.push_back(f.wallNs);
        list.push_back(f.listCpuNs);
    }
    s.cpu = spread(std::move(cpu));
    s.wall = spread(std::move(wall));
    s.list = spread(std::move(list));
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
    return buf;
}

bool FrameMeter::write(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::trunc);
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    out << "# frame cpu_us wall_us list_us screen\n";
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        out << i + 1 << ' ' << frames_[i].cpuNs / 1000 << ' ' << frames_[i].wallNs / 1000 << ' '
            << frames_[i].listCpuNs / 1000;
        if (i < screens_.size() && !screens_[i].empty()) out << ' ' << screens_[i];
        out << '\n';
    }
    out << "# " << summaryLine() << '\n';
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace host
