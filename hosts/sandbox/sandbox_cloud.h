#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace bridge {

// The sandbox's cloud: documents kept per account in one SQLite file, so two
// game processes playing two devices of one account share them. Each
// document is a list of (key, integer) in the order first written; a later
// write of a key replaces its value. Every call is one transaction (the file
// in WAL mode, synchronous FULL); another process holding the file is waited
// for a few seconds.
class SandboxCloud {
public:
    using Entry = std::pair<std::string, int>;
    using Document = std::vector<Entry>;

    SandboxCloud();
    ~SandboxCloud();
    SandboxCloud(const SandboxCloud&) = delete;
    SandboxCloud& operator=(const SandboxCloud&) = delete;

    // Opens (or creates) the file; ":memory:" keeps it in this process only.
    bool open(const std::string& path, std::string& error);

    // The entries of the keys asked for that the document has (all when
    // keys is empty); nullopt when the account has no such document.
    std::optional<Document> read(const std::string& account, const std::string& document,
                                 const std::vector<std::string>& keys);
    // Every document of the account, by name.
    std::vector<std::pair<std::string, Document>> readAll(const std::string& account);
    bool write(const std::string& account, const std::string& document,
               const std::vector<std::string>& keys, const std::vector<int>& values);
    // Several documents in one transaction: all land or none.
    struct DocumentWrite {
        std::string document;
        std::vector<std::string> keys;
        std::vector<int> values;
    };
    bool writeAll(const std::string& account, const std::vector<DocumentWrite>& documents);
    bool remove(const std::string& account);

    // The records service: user and team records (kind "user" or "team")
    // and each team's chat, in the same file.
    using Fields = std::map<std::string, std::string>;
    struct ChatLine {
        std::string key, sender, text;
    };
    std::vector<std::pair<std::string, Fields>> records(const std::string& kind);
    std::optional<Fields> record(const std::string& kind, const std::string& id);
    // Sets the named fields (all others dropped first when replace).
    bool putRecord(const std::string& kind, const std::string& id,
                   const std::vector<std::string>& names, const std::vector<std::string>& values,
                   bool replace);
    bool removeRecord(const std::string& kind, const std::string& id);
    // Every record and chat line gone (a new fixture).
    bool clearRecords();
    // A team's chat in key order.
    std::vector<ChatLine> chat(const std::string& team);
    // Appends a line sent at sentAt (seconds since 1970) under a key that
    // reads as that time, "<10-digit seconds>.<6-digit count>": keys sort in
    // the order of the times, lines of one second in the order of writing.
    // The key it used.
    std::string addChat(const std::string& team, const std::string& sender, const std::string& text,
                        int64_t sentAt);
    bool putChat(const std::string& team, const ChatLine& line);
    bool copyChat(const std::string& from, const std::string& to);
    bool removeChat(const std::string& team);
    // Drops the entry's lines stored under the given message keys.
    bool removeChatKeys(const std::string& team, const std::string& entry,
                        const std::vector<std::string>& keys);

private:
    bool exec(const char* sql);
    // One document's keys, inside a transaction the caller holds.
    bool writeLocked(const std::string& account, const DocumentWrite& write);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace bridge
