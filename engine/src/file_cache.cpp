/*
 * Two maps, one from names to paths and one from full paths to parsed plists, share a single
 * mutex. A plist is handed out only while the stamp passed in equals the one it was stored with,
 * so callers take stampOf first, which needs no lock, and pass the result on. Single plists leave
 * the map through dropPlist, which keeps the byte total equal to the sum over the entries held.
 */
#include "file_cache.h"

#include <sys/stat.h>

#include <algorithm>

namespace engine {

std::optional<FileCache::Stamp> FileCache::stampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // Seconds and nanoseconds become one count: 2 s and 5 ns give 2000000005, so two writes within
    // the same second can still differ.
    return Stamp{int64_t(st.st_size), int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

std::optional<std::string> FileCache::findPath(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = paths_.find(name);
    if (it == paths_.end()) return std::nullopt;
    return it->second;
}

void FileCache::rememberPath(const std::string& name, const std::string& fullPath) {
    std::lock_guard<std::mutex> lock(mutex_);
    paths_[name] = fullPath;
}

std::optional<Value> FileCache::findPlist(const std::string& fullPath, const Stamp& stamp) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = plists_.find(fullPath);
    if (it == plists_.end()) return std::nullopt;
    if (!(it->second.stamp == stamp)) {  // changed on disk since it was parsed
        dropPlist(it);
        return std::nullopt;
    }
    // A hit renews the entry's turn, which is why this lookup is not const while holdsPlist, which
    // leaves the order alone, is.
    it->second.lastUse = ++uses_;
    return it->second.parsed;
}

bool FileCache::holdsPlist(const std::string& fullPath, const Stamp& stamp) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = plists_.find(fullPath);
    return it != plists_.end() && it->second.stamp == stamp;
}

std::size_t FileCache::parsedBytes(const Value& v) {
    // A container's element carries its node or slot beside the value.
    constexpr std::size_t kNode = 2 * sizeof(void*);
    std::size_t bytes = sizeof(Value);
    switch (v.getType()) {
        case Value::Type::String:
            bytes += v.asString().size();
            break;
        case Value::Type::Data:
            bytes += v.asData().size();
            break;
        case Value::Type::Vector:
            for (const Value& item : v.asValueVector()) bytes += parsedBytes(item);
            break;
        case Value::Type::Map:
            for (const auto& [key, item] : v.asValueMap())
                bytes += kNode + sizeof(key) + key.size() + parsedBytes(item);
            break;
        default:
            break;
    }
    return bytes;
}

void FileCache::rememberPlist(const std::string& fullPath, const Stamp& stamp,
                              const Value& parsed) {
    // Measured before locking, so walking a large tree holds up no other thread.
    const std::size_t bytes = parsedBytes(parsed);
    if (bytes > kPlistBudgetBytes) return;
    std::lock_guard<std::mutex> lock(mutex_);
    // The old parse must go first: emplace keeps an existing key's value, and the total would then
    // count bytes that were not stored.
    if (auto it = plists_.find(fullPath); it != plists_.end()) dropPlist(it);
    // With 4,000,000 bytes held and 300,000 coming, the sum passes 4,194,304, so the entry with
    // the smallest lastUse goes, and so on until the new one fits.
    while (plistBytes_ + bytes > kPlistBudgetBytes && !plists_.empty()) {
        auto oldest = std::min_element(plists_.begin(), plists_.end(), [](auto& a, auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        dropPlist(oldest);
    }
    plists_.emplace(fullPath, Plist{stamp, parsed, bytes, ++uses_});
    plistBytes_ += bytes;
}

// The caller holds mutex_, which is not recursive, so this must not lock it again. The iterator is
// invalid afterwards.
void FileCache::dropPlist(std::unordered_map<std::string, Plist>::iterator it) {
    plistBytes_ -= it->second.bytes;
    plists_.erase(it);
}

std::size_t FileCache::plistBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return plistBytes_;
}

void FileCache::forgetPlist(const std::string& fullPath) {
    Value dropped;  // freed after the lock is let go
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = plists_.find(fullPath);
    if (it == plists_.end()) return;
    dropped = std::move(it->second.parsed);
    dropPlist(it);
}

void FileCache::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    paths_.clear();
    plists_.clear();
    plistBytes_ = 0;
}

}  // namespace engine
