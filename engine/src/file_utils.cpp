/*
 * Turns names into full paths and reads, writes, lists and removes files, with a FileCache in
 * front of the path search. File reads resolve their name through fullPathForFilename, which asks
 * the cache, then the search paths in order, then the writable path. Methods that change the disk
 * or the search setup empty the cache before they act. The free functions at the end join a
 * relative name to a directory and answer with an empty string when the result would lie outside
 * it.
 */
#include "engine/file_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/log.h"
#include "file_cache.h"
#include "plist_preloader.h"
#include "write_all.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Directories are stored with the slash so lookups can join by plain concatenation. An empty path
// stays empty, since a lone slash would turn a relative name into one at the root.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// Plain stat: asked for every picture and file a scene names, and
// std::filesystem would build and parse a path object each time.
bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Works on the text alone after adding the current directory: in /app, "res/../a.plist" becomes
// "/app/a.plist" without asking whether res exists. On an error the path comes back as given.
std::string absolute(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    return ec ? path : p.lexically_normal().string();
}

// The file replaces `path` whole or not at all, even if the process dies
// halfway: write a sibling, sync it, rename over, sync the directory.
bool writeFileAtomically(const char* data, std::size_t size, const std::string& path) {
    // The process id keeps processes apart and the counter keeps calls within one process apart,
    // so two writers of the same path never share a temporary file.
    static std::atomic<unsigned> counter{0};
    const std::string tmp =
        path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    // O_EXCL makes the open fail if the temporary name is already taken, instead of writing into
    // that file.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("FileUtils: cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    auto fail = [&](const char* step) {
        // Saved first, because log may change errno before the message is built.
        const int err = errno;
        log("FileUtils: cannot write %s (%s): %s", path.c_str(), step, std::strerror(err));
        ::unlink(tmp.c_str());
        return false;
    };
    // The data must reach the disk before the rename, or a power loss could leave the final name
    // pointing at a half-written file.
    if (!writeAll(fd, data, size) || ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        // close may have overwritten errno, and fail reports whatever it holds.
        errno = err;
        return fail("write");
    }
    // close can still report a write error. The descriptor is not closed a second time on this
    // branch.
    if (::close(fd) != 0) return fail("close");
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("rename");
    const std::string dir = fs::path(path).parent_path().string();
    // A path with no directory part has an empty parent, which means the current directory.
    // Failing to open or sync it does not fail the write, as the file is already in place.
    const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace

FileUtils::FileUtils()
    : cache_(std::make_unique<FileCache>()),
      preloader_(std::make_unique<PlistPreloader>(
          [this](const std::string& path) { preparsePlist(path); })) {}
// Defined where the full types of the cache and the preloader are known, which a unique_ptr needs
// to delete what it holds.
FileUtils::~FileUtils() = default;

void FileUtils::forgetPlist(const std::string& name) {
    // Plists are held by full path, so the name is resolved the way a lookup would resolve it.
    const std::string path = fullPathForFilename(name);
    if (!path.empty()) cache_->forgetPlist(path);
}

void FileUtils::purgeCachedEntries() { cache_->clear(); }

FileUtils* FileUtils::getInstance() {
    // Created once, on first use, and never deleted, so code that runs during exit can still call
    // it.
    static FileUtils* instance = [] {
        auto* f = new FileUtils();
        std::error_code ec;
        f->writablePath_ = withSlash(fs::current_path(ec).string());
        return f;
    }();
    return instance;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    // Under other search paths the same name may lead to another file, so remembered answers no
    // longer hold.
    purgeCachedEntries();
    searchPaths_.clear();
    for (const std::string& p : paths) searchPaths_.push_back(withSlash(p));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    const std::string p = withSlash(path);
    // Compared with the slash added, so "res" and "res/" are one path. A path already listed keeps
    // its place, even when front is set, and the cache stays as it is.
    if (std::find(searchPaths_.begin(), searchPaths_.end(), p) != searchPaths_.end()) return;
    purgeCachedEntries();
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), p);
    } else {
        searchPaths_.push_back(p);
    }
}

void FileUtils::setWritablePath(const std::string& path) {
    purgeCachedEntries();
    writablePath_ = withSlash(path);
    if (!writablePath_.empty()) createDirectory(writablePath_);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    // An absolute name is neither searched for nor cached and comes back unchanged, not
    // normalised.
    if (isAbsolute(name)) return isRegularFile(name) ? name : "";
    // One check of where the name was found last, in place of the search: a
    // file removed or renamed since is searched for again.
    if (std::optional<std::string> known = cache_->findPath(name))
        if (isRegularFile(*known)) return *known;
    const std::string found = searchFor(name);
    if (!found.empty()) cache_->rememberPath(name, found);
    return found;
}

std::string FileUtils::searchFor(const std::string& name) const {
    std::string found;
    // The first directory that has the file wins: with "hd/" before "sd/" and a.png in both, the
    // one in hd is used. The writable path is asked last.
    for (const std::string& dir : searchPaths_) {
        if (isRegularFile(dir + name)) {
            found = absolute(dir + name);
            break;
        }
    }
    if (found.empty() && !writablePath_.empty() && isRegularFile(writablePath_ + name))
        found = absolute(writablePath_ + name);
    return found;
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    if (path.empty()) return false;
    if (isAbsolute(path)) return isDirectory(path);
    for (const std::string& dir : searchPaths_) {
        if (isDirectory(dir + path)) return true;
    }
    return !writablePath_.empty() && isDirectory(writablePath_ + path);
}

bool FileUtils::createDirectory(const std::string& path) {
    purgeCachedEntries();
    std::error_code ec;
    fs::create_directories(path, ec);
    // Success means the directory is there now, so one that already existed counts as created.
    if (isDirectory(path)) return true;
    log("FileUtils: cannot create directory %s: %s", path.c_str(), ec.message().c_str());
    return false;
}

bool FileUtils::removeFile(const std::string& path) {
    purgeCachedEntries();
    return ::unlink(path.c_str()) == 0;
}

bool FileUtils::removeDirectory(const std::string& path) {
    purgeCachedEntries();
    std::error_code ec;
    fs::remove_all(path, ec);
    // A path that was not there to begin with counts as removed, since remove_all reports no error
    // for it.
    return !ec && !isDirectory(path);
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) {
    purgeCachedEntries();
    // rename replaces an existing file at the target. Both paths are used as given, without a
    // search.
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    log("FileUtils: cannot rename %s to %s: %s", from.c_str(), to.c_str(), std::strerror(errno));
    return false;
}

// Entry names (not paths) of a directory, sorted so callers see a stable order.
std::vector<std::string> FileUtils::listFiles(const std::string& dir) const {
    std::string where = dir;
    if (!isAbsolute(dir)) {
        where.clear();
        // Only the first directory that matches is listed; entries of the same directory under
        // later search paths are not merged in.
        for (const std::string& sp : searchPaths_) {
            if (isDirectory(sp + dir)) {
                where = sp + dir;
                break;
            }
        }
        if (where.empty() && isDirectory(writablePath_ + dir)) where = writablePath_ + dir;
    }
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code forms do not throw for file system errors. If nothing matched, where is
    // empty, the iterator fails at once and the list is empty.
    for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

int64_t FileUtils::getFileSize(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return -1;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<int64_t>(size);
}

bool isFileReadableWhole(const std::string& path, const char* who) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        log("%s: cannot read %s: %s", who, path.c_str(), ec.message().c_str());
        return false;
    }
    // Checked before any reading, so an oversized file costs no memory. A file of exactly the
    // limit passes.
    if (size > static_cast<std::uintmax_t>(kMaxWholeFileBytes)) {
        log("%s: %s is %ju bytes, over the %lld a file may have; not read", who, path.c_str(), size,
            static_cast<long long>(kMaxWholeFileBytes));
        return false;
    }
    return true;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    // A missing, refused or truly empty file gives the same empty string, so callers that must
    // tell them apart need another check.
    if (path.empty() || !isFileReadableWhole(path, "FileUtils")) return "";
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    // Reads through getStringFromFile, so the same size limit holds, and the bytes are in memory
    // twice until this returns.
    const std::string text = getStringFromFile(name);
    return std::vector<uint8_t>(text.begin(), text.end());
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& path) {
    purgeCachedEntries();
    return writeFileAtomically(data.data(), data.size(), path);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) {
    purgeCachedEntries();
    return writeFileAtomically(reinterpret_cast<const char*>(data.data()), data.size(), path);
}

// Works on the text only. For dir "save", "a/./b//../c" keeps a, drops b again and gives
// "save/a/c", while "a/../../b" climbs above dir and gives an empty string.
std::string safeJoin(const std::string& dir, const std::string& relative) {
    if (relative.empty() || relative.front() == '/') return "";
    // An embedded NUL would cut the path short at the system call.
    if (relative.find('\0') != std::string::npos) return "";
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The bound includes size() because a trailing slash leaves start there; the part is then
    // empty and skipped, and the next start ends the loop.
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        const std::string part = relative.substr(start, end - start);
        if (part == "..") {
            if (parts.empty()) return "";
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    // Names such as "." or "a/.." come down to dir itself, not to something in it.
    if (parts.empty()) return "";
    std::string out = withSlash(dir);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += '/';
        out += parts[i];
    }
    return out;
}

std::string safeJoinForWrite(const std::string& dir, const std::string& relative) {
    const std::string joined = safeJoin(dir, relative);
    if (joined.empty()) return "";
    std::error_code ec;
    // Both sides are resolved so that real locations are compared. The weak form accepts a tail
    // that does not exist yet, as with a file about to be written.
    const fs::path root = fs::weakly_canonical(dir, ec);
    if (ec) return "";
    fs::path target = fs::weakly_canonical(joined, ec);
    if (ec) return "";
    // A dangling link at the end is not resolved above; a write would create
    // its target, wherever it points.
    fs::path link = joined;
    // Follows a chain one link at a time, and the hop count keeps it from running on without end.
    for (int hops = 0; fs::is_symlink(fs::symlink_status(link, ec)) && hops < 40; ++hops) {
        const fs::path to = fs::read_symlink(link, ec);
        if (ec) return "";
        // A relative link counts from the directory the link is in, not from the current one.
        link = to.is_absolute() ? to : link.parent_path() / to;
        target = fs::weakly_canonical(link, ec);
        if (ec) return "";
    }
    // Goes by path component, not by character, so "/save2/a" is not taken to be in "/save". All
    // of root must match and target must have more after it, so root itself is refused too.
    const auto [r, t] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    if (r != root.end() || t == target.end()) {
        log("FileUtils: %s leads out of %s through a symbolic link; not written", joined.c_str(),
            dir.c_str());
        return "";
    }
    return joined;
}

}  // namespace engine
