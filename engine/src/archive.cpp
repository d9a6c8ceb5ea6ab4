/*
 * Unpacks a zip archive into a target folder by way of a staging folder. Every entry is checked by
 * name, type, extension and size and written to staging; then pictures are decoded if the limits
 * ask for it, and only then are the files renamed into the target. ArchiveResult carries the list
 * of staged names from step to step, and the first error ends the work. The staging folder is
 * removed at the end, whether or not it went well.
 */
#include "engine/archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <set>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "png_check.h"
#include "write_all.h"
#include "zip_entry_types.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The dot must come after the last slash: "img/A.PNG" gives ".png", "a.d/file" gives "". The dot
// is part of the result, so the allowed extensions must be listed with it and in lower case.
std::string extensionOf(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return lower(name.substr(dot));
}

std::string firstComponent(const std::string& name) { return name.substr(0, name.find('/')); }

struct ArchiveCloser {
    void operator()(struct archive* a) const { archive_read_free(a); }
};

// Closes the file on every way out of stageEntry(), including the early error returns.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// Reads one entry's bytes into `path`, counting them against both caps.
bool stageEntry(struct archive* a, const std::string& path, const ArchiveLimits& limits,
                std::uint64_t& total, std::string& error) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    if (ec) {
        error = "cannot make a folder for " + path;
        return false;
    }
    // O_EXCL refuses a name that already exists, links included, so an entry is written only to a
    // file made by this call.
    Fd out{::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
    if (out.fd < 0) {
        error = "cannot write " + path;
        return false;
    }
    std::uint64_t size = 0;
    char buffer[64 * 1024];
    for (;;) {
        const la_ssize_t n = archive_read_data(a, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            const char* why = archive_error_string(a);
            error = std::string("broken entry data: ") + (why ? why : "unknown");
            return false;
        }
        // Counts the bytes really unpacked, before they are written, because the size in a header
        // need not be true. total belongs to the caller and runs on over all entries.
        size += static_cast<std::uint64_t>(n);
        total += static_cast<std::uint64_t>(n);
        if (size > limits.maxEntryBytes) {
            error = "an entry is larger than " + std::to_string(limits.maxEntryBytes) + " bytes";
            return false;
        }
        if (total > limits.maxTotalBytes) {
            error = "the archive unpacks to more than " + std::to_string(limits.maxTotalBytes) +
                    " bytes";
            return false;
        }
        if (!writeAll(out.fd, buffer, static_cast<std::size_t>(n))) {
            error = "cannot write " + path;
            return false;
        }
    }
    // Write errors the system has held back show up here, before the file can be moved into place.
    if (::fsync(out.fd) != 0) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// Why an entry may not be unpacked, or "" when it may (a regular file).
std::string refusal(struct archive_entry* entry, const std::string& name,
                    const ArchiveLimits& limits) {
    // Asked separately because the file type has no value for a hard link.
    if (archive_entry_hardlink(entry) != nullptr) return "a hard link";
    const mode_t type = archive_entry_filetype(entry);
    if (type == AE_IFLNK) return "a symbolic link";
    if (type != AE_IFREG) return "not a plain file";
    // Only the top level is protected, whatever the case: with "save" protected, "Save/a.png" is
    // refused but "data/save/a.png" is not.
    const std::string first = lower(firstComponent(name));
    for (const std::string& p : limits.protectedNames)
        if (lower(p) == first) return "a protected name";
    const std::string ext = extensionOf(name);
    if (std::find(limits.extensions.begin(), limits.extensions.end(), ext) ==
        limits.extensions.end())
        return "an extension that is not allowed";
    // An early refusal from the header alone. An entry that states no size passes here and is held
    // to the limit while it is read.
    if (archive_entry_size_is_set(entry) && archive_entry_size(entry) >= 0 &&
        static_cast<std::uint64_t>(archive_entry_size(entry)) > limits.maxEntryBytes)
        return "a claimed size beyond the limit";
    return "";
}

// Reads the whole archive into the staging folder; nothing outside it changes.
bool stageArchive(const std::string& archivePath, const std::string& staging,
                  const ArchiveLimits& limits, ArchiveResult& result) {
    std::unique_ptr<struct archive, ArchiveCloser> a(archive_read_new());
    if (!a) {
        result.error = "no archive reader";
        return false;
    }
    // A FIFO or socket libarchive would report as a plain file.
    if (const std::string special = zipEntryOfSpecialType(archivePath, limits.maxEntries);
        !special.empty()) {
        result.error = "entry " + special + " is not a plain file";
        return false;
    }
    archive_read_support_format_zip(a.get());
    if (archive_read_open_filename(a.get(), archivePath.c_str(), 64 * 1024) != ARCHIVE_OK) {
        const char* why = archive_error_string(a.get());
        result.error = std::string("not a readable archive: ") + (why ? why : "unknown");
        return false;
    }
    std::set<std::string> seen;
    std::uint64_t total = 0;
    std::size_t entries = 0;
    for (;;) {
        struct archive_entry* entry = nullptr;
        const int r = archive_read_next_header(a.get(), &entry);
        if (r == ARCHIVE_EOF) break;
        if (r != ARCHIVE_OK) {
            const char* why = archive_error_string(a.get());
            result.error = std::string("broken archive: ") + (why ? why : "unknown");
            return false;
        }
        // Folders count too, as this comes before they are skipped.
        if (++entries > limits.maxEntries) {
            result.error = "more than " + std::to_string(limits.maxEntries) + " entries";
            return false;
        }
        const char* raw = archive_entry_pathname(entry);
        const std::string rawName = raw ? raw : "";
        if (archive_entry_filetype(entry) == AE_IFDIR) {
            // An empty name and "./" stand for the root folder and are let through; any other
            // folder name that normalises to nothing is refused.
            if (normaliseEntryName(rawName).empty() && !rawName.empty() && rawName != "./") {
                result.error = "an entry name that leaves the folder";
                return false;
            }
            continue;  // folders are made for the files they hold
        }
        const std::string name = normaliseEntryName(rawName);
        if (name.empty()) {
            result.error = "an entry name that leaves the folder";
            return false;
        }
        if (const std::string why = refusal(entry, name, limits); !why.empty()) {
            result.error = "entry " + name + " is " + why;
            return false;
        }
        // Compared in lower case, since "A.png" and "a.png" would be one file on a file system
        // that ignores case.
        if (!seen.insert(lower(name)).second) {
            result.error = "entry " + name + " appears twice";
            return false;
        }
        if (!stageEntry(a.get(), staging + name, limits, total, result.error)) return false;
        // Added only after the entry is fully written; the later steps work from this list.
        result.files.push_back(name);
    }
    if (result.files.empty()) {
        result.error = "the archive holds no files";
        return false;
    }
    return true;
}

// Checks what was staged, then renames each file over its place in the target.
bool moveIntoPlace(const std::string& staging, const std::string& target, ArchiveResult& result) {
    // Two passes: every destination is checked before the first rename, so a refused name leaves
    // the files in the target as they were. Only a failure in the second pass can leave some files
    // moved and others not.
    std::vector<std::pair<std::string, std::string>> moves;
    for (const std::string& name : result.files) {
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(staging + name, ec);
        if (ec || !fs::is_regular_file(st)) {
            result.error = "staged " + name + " is missing";
            return false;
        }
        const std::string to = safeJoinForWrite(target, name);
        if (to.empty()) {
            result.error = "entry " + name + " would leave " + target;
            return false;
        }
        // A file cannot be renamed over a folder, so this is caught while nothing has moved yet.
        if (fs::is_directory(fs::symlink_status(to, ec))) {
            result.error = "entry " + name + " would replace a folder";
            return false;
        }
        moves.emplace_back(staging + name, to);
    }
    for (const auto& [from, to] : moves) {
        std::error_code ec;
        fs::create_directories(fs::path(to).parent_path(), ec);
        // rename() replaces an existing file in one step, but only within one file system, so
        // staging and target must be on the same one.
        if (ec || std::rename(from.c_str(), to.c_str()) != 0) {
            result.error = "cannot move " + from + " into place";
            return false;
        }
    }
    return true;
}

// Decodes every staged picture; false at the first that does not decode.
bool picturesDecode(const std::string& staging, ArchiveResult& result) {
    // Runs before anything is moved, so one broken picture keeps the whole archive out.
    for (const std::string& name : result.files) {
        if (extensionOf(name) != ".png") continue;
        const std::string fault = pngDecodeFault(staging + name);
        if (!fault.empty()) {
            result.error = "picture " + name + " does not decode (" + fault + ")";
            return false;
        }
    }
    return true;
}

}  // namespace

// Returns the name as a plain relative path, or "" if it is refused or nothing is left of it.
// "a//./b.png" becomes "a/b.png"; "a/../b.png" is refused even though it would stay inside the
// folder.
std::string normaliseEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/') return "";
    std::string out;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") return "";
        // Backslash and colon have a meaning of their own in Windows paths, so they are refused
        // along with control characters.
        for (unsigned char c : part)
            if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return "";
        if (!out.empty()) out += '/';
        out += part;
    }
    return out;
}

ArchiveResult extractArchive(const std::string& archivePath, const std::string& targetDir,
                             const std::string& stagingDir, const ArchiveLimits& limits) {
    ArchiveResult result;
    const std::string target =
        targetDir.empty() || targetDir.back() == '/' ? targetDir : targetDir + '/';
    // Without a trailing slash, so a link planted as the folder is removed
    // itself and never followed into where it points.
    std::string folder = stagingDir;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const std::string staging = folder + '/';
    std::error_code ec;
    // Whatever is in the staging folder is deleted here and again at the end, so the caller must
    // give a folder used for nothing else. Its parent must exist, since only the last level is
    // created.
    fs::remove_all(folder, ec);
    if (folder.empty() || ec || !fs::create_directory(folder, ec) || ec) {
        result.error = "cannot make the staging folder " + folder;
        return result;
    }
    // The order matters: each step needs the one before it to have succeeded, and && stops at the
    // first failure.
    result.ok = stageArchive(archivePath, staging, limits, result) &&
                (!limits.picturesMustDecode || picturesDecode(staging, result)) &&
                moveIntoPlace(staging, target, result);
    fs::remove_all(folder, ec);
    // Files renamed into place (all, or some before a failure) must be found
    // by the next lookup, not hidden behind a remembered path.
    FileUtils::getInstance()->purgeCachedEntries();
    if (!result.ok) {
        log("Archive %s refused: %s", archivePath.c_str(), result.error.c_str());
        // On failure the caller gets an empty list, even if some files had already been moved.
        result.files.clear();
    }
    return result;
}

}  // namespace engine
