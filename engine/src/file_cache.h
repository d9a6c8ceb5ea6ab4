#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/value.h"

namespace engine {

// What FileUtils remembers between calls, so a scene built again does not
// search the paths and parse the same files again:
// - where a name was found (found names only: a name not found is searched
//   for again next time, so a file that appears later is seen; FileUtils
//   checks the remembered file still exists before it answers with it);
// - parsed plists by full path, each checked against the file's size and
//   modification time when used, held to a budget of the memory the parses
//   take (about ten times their files' bytes; the least recently used
//   dropped first).
// FileUtils drops all of it when its search paths change and after any
// change it makes on disk (writes, renames, removals, unpacked archives).
// Locked: a lookup may come from another thread.
class FileCache {
public:
    static constexpr std::size_t kPlistBudgetBytes = std::size_t(4) << 20;
    // About the memory a parsed value takes, its own and its containers'.
    static std::size_t parsedBytes(const Value& v);

    // The stamp of a file as it is now; nullopt when it is not a regular file.
    struct Stamp {
        int64_t size = 0;
        int64_t mtimeNs = 0;
        bool operator==(const Stamp& o) const { return size == o.size && mtimeNs == o.mtimeNs; }
    };
    static std::optional<Stamp> stampOf(const std::string& path);

    std::optional<std::string> findPath(const std::string& name) const;
    void rememberPath(const std::string& name, const std::string& fullPath);

    // The cached parse of `fullPath` when the file still has `stamp`.
    std::optional<Value> findPlist(const std::string& fullPath, const Stamp& stamp);
    void rememberPlist(const std::string& fullPath, const Stamp& stamp, const Value& parsed);
    // Whether findPlist would answer, without the copy.
    bool holdsPlist(const std::string& fullPath, const Stamp& stamp) const;
    // What the held parses take, by parsedBytes.
    std::size_t plistBytes() const;
    // Drops the parse of `fullPath`, if held.
    void forgetPlist(const std::string& fullPath);

    void clear();

private:
    struct Plist {
        Stamp stamp;
        Value parsed;
        std::size_t bytes = 0;  // parsedBytes(parsed)
        uint64_t lastUse = 0;
    };
    void dropPlist(std::unordered_map<std::string, Plist>::iterator it);

    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::string> paths_;
    std::unordered_map<std::string, Plist> plists_;
    std::size_t plistBytes_ = 0;
    uint64_t uses_ = 0;
};

}  // namespace engine
