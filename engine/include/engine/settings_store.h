#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {

// The persistent key-value store of the game ("settings.db" in the writable
// path). Reads come from memory; `flush` commits what changed since the last
// flush in one durable SQLite transaction. Any string is a valid key.
//
// Thread-safe: it is the one object the host's thread may write as well.
class SettingsStore {
public:
    enum class Type { Int, Bool, Float, Double, String };

    // The process-wide store, opened on the writable path on first use.
    static SettingsStore* getInstance();
    // Closes the instance (flushing it) so the next getInstance reopens it,
    // e.g. after the writable path changed in a test.
    static void destroyInstance();

    // Opens `path` (created when missing). A corrupt or unreadable file is
    // renamed to "<path>.corrupt-<n>" with a log line and a fresh store starts.
    explicit SettingsStore(const std::string& path);
    ~SettingsStore();

    // A read of another type than the key's converts: a bool is 1/0 and any
    // non-zero number is true; a real read as an integer truncates toward zero
    // (clamped to the int32 range); a string counts only when it holds one
    // number ("12", " 2.5 ") or, for bools, "true"/"false", else `def`
    // answers; a number read as a string gives its shortest text ("2.5", "42"),
    // a bool "true"/"false".
    int32_t getIntegerForKey(const std::string& key, int32_t def = 0) const;
    bool getBoolForKey(const std::string& key, bool def = false) const;
    float getFloatForKey(const std::string& key, float def = 0) const;
    double getDoubleForKey(const std::string& key, double def = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& def = "") const;

    void setIntegerForKey(const std::string& key, int32_t value);
    void setBoolForKey(const std::string& key, bool value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const;
    void deleteValueForKey(const std::string& key);
    // Writes pending changes durably; returns false (and logs) on failure,
    // keeping the changes pending for the next flush.
    bool flush();
    const std::string& path() const;
    std::size_t size() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
