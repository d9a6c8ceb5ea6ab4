#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/value.h"

namespace engine {

// Largest file read whole into memory (plists, dictionaries, pictures, sound
// effects). A larger file named by the game is refused with a log line.
constexpr int64_t kMaxWholeFileBytes = 32 * 1024 * 1024;

// True when `path` is a regular file of at most kMaxWholeFileBytes; otherwise
// logs why, naming `who` (the reader that asked).
bool isFileReadableWhole(const std::string& path, const char* who);

class FileCache;
class PlistPreloader;

// Files of the game: ordered search paths for read-only assets and one
// writable path (downloads, settings.db). Relative names resolve against the
// search paths in order, then the writable path. Where a name was found and
// parsed plists are remembered (a name not found is looked for again each
// time); changing the search paths, and any write, rename or removal made
// through this class or an unpacked archive, forget them.
class FileUtils {
public:
    static FileUtils* getInstance();

    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    void setWritablePath(const std::string& path);  // created when missing
    // Ends with '/'.
    const std::string& getWritablePath() const { return writablePath_; }

    // Absolute path of an existing file, or "" when none is found.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& path) const;
    bool createDirectory(const std::string& path);
    bool removeFile(const std::string& path);
    bool removeDirectory(const std::string& path);
    bool renameFile(const std::string& from, const std::string& to);
    // Names (not paths) of the entries of `dir`, sorted.
    std::vector<std::string> listFiles(const std::string& dir) const;
    int64_t getFileSize(const std::string& name) const;  // -1 when missing

    // "" when missing or larger than kMaxWholeFileBytes (logged).
    std::string getStringFromFile(const std::string& name) const;
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;
    // Atomic: writes a temporary file, syncs, renames over the target. `path`
    // is used as given; its directory must exist.
    bool writeStringToFile(const std::string& data, const std::string& path);
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& path);

    // XML property lists (dict, array, string, integer, real, true, false, data, date).
    // A missing or malformed file gives an empty map and a log line.
    ValueMap getValueMapFromFile(const std::string& name) const;
    ValueVector getValueVectorFromFile(const std::string& name) const;
    ValueMap getValueMapFromData(const std::string& xml) const;
    bool writeValueMapToFile(const ValueMap& map, const std::string& path);
    // Parses these plists on a worker thread, in order, so that a later read
    // of one copies the parse in place of parsing on the caller's thread.
    // Names resolve now (one not found is skipped). A read of a file the
    // worker has not begun parses it itself; one it is parsing waits for it.
    // A bad file is left to its reader, which logs it as before.
    void preloadPlists(const std::vector<std::string>& names);
    // Whether the worker has the plist still to parse (queued or under way):
    // a reader that can wait a frame reads it once this is false. Never blocks,
    // but where the host steps time itself (engine/stepped_time.h), where it
    // waits for the worker and answers false, so those runs' frames show and
    // store the same things at the same simulated second on every run.
    bool isPlistPreloading(const std::string& name) const;
    // Where the host steps time (engine/stepped_time.h), waits until the
    // worker has parsed these plists (and those queued before them), so the
    // reads that follow copy the parses on every machine and run; elsewhere
    // returns at once (a read takes back a file the worker has not begun).
    void awaitPreloadedPlists(const std::vector<std::string>& names) const;
    // Whether the worker has any plist still to parse. Never blocks.
    bool isPreloadingPlists() const;
    // Whether the cache holds the plist's parse, so a read copies it.
    bool isPlistCached(const std::string& name) const;
    // About the memory the cached parses take (bounded by the cache's budget).
    std::size_t cachedPlistBytes() const;

    // Forgets the parse of one plist (its path is still remembered): for a
    // file the game will not read again soon, so the cache holds what is in use.
    void forgetPlist(const std::string& name);

    // Forgets the remembered paths and plists: for a change on disk made
    // around this class (an archive unpacked into place).
    void purgeCachedEntries();

    // The game asks for no message box when a file is missing; kept as a flag.
    void setPopupNotify(bool on) { popupNotify_ = on; }
    bool isPopupNotify() const { return popupNotify_; }

private:
    FileUtils();
    ~FileUtils();
    Value readPlist(const std::string& name) const;
    // The search paths, then the writable path: "" when none holds `name`.
    std::string searchFor(const std::string& name) const;

    // Parses the file at `path` into the cache unless it holds it (the worker's job).
    void preparsePlist(const std::string& path) const;

    std::unique_ptr<FileCache> cache_;
    std::unique_ptr<PlistPreloader> preloader_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    bool popupNotify_ = true;
};

// `dir` joined with a name that came from outside (a downloaded pack's file
// list): "" when the name is empty, absolute, or climbs out of `dir` with "..".
std::string safeJoin(const std::string& dir, const std::string& relative);

// safeJoin for a file about to be written: also "" (with a log line) when a
// symbolic link on the way, the file itself included, leads out of `dir`, so
// a planted link cannot redirect the write.
std::string safeJoinForWrite(const std::string& dir, const std::string& relative);

}  // namespace engine
