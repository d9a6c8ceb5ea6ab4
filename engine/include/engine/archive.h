#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Unpacking of archives that come from outside (downloaded art packs). Every
// entry lands first in a staging folder; only when the whole archive has
// been read, each entry checked and every byte written does anything move
// into place, so a refused or broken archive leaves the target as it was.
namespace engine {

struct ArchiveLimits {
    std::size_t maxEntries = 1024;
    std::uint64_t maxEntryBytes = std::uint64_t{16} << 20;
    std::uint64_t maxTotalBytes = std::uint64_t{128} << 20;
    // Lower-case extensions with their dot; an entry with any other is refused.
    std::vector<std::string> extensions = {".png", ".plist", ".json", ".mp3", ".ogg",
                                           ".wav", ".ttf",   ".otf",  ".txt", ".fnt"};
    // Names (compared without case) an entry may never have as its first
    // component: the settings store and its journals.
    std::vector<std::string> protectedNames;
    // Every ".png" entry decoded whole (pixels and checksums) before anything
    // moves into place; one that does not decode refuses the archive, since a
    // picture kept on disk would stay broken for good.
    bool picturesMustDecode = false;
};

struct ArchiveResult {
    bool ok = false;
    std::string error;               // why it was refused, for the log
    std::vector<std::string> files;  // the normalised names put in place
};

// An entry name made safe: "" when it is empty, absolute, holds "..", a
// backslash or a control character; else the name with "." and empty
// components dropped ("a//./b.png" gives "a/b.png").
std::string normaliseEntryName(const std::string& name);

// Unpacks the zip archive at `archivePath` into the folder `targetDir`
// through `stagingDir` (emptied first, removed after). Refuses links, hard
// links, devices and other special entries, unlisted extensions, duplicate
// names and anything beyond the limits.
ArchiveResult extractArchive(const std::string& archivePath, const std::string& targetDir,
                             const std::string& stagingDir, const ArchiveLimits& limits);

}  // namespace engine
