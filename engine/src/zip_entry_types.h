#pragma once

#include <cstddef>
#include <string>

namespace engine {

// libarchive reports a zip entry made on Unix as a regular file when its
// mode names a FIFO (or any type it does not know), so the unpacker reads
// the types from the archive's central directory itself. Returns the name
// of the first entry whose Unix type is none of a plain file, a folder or a
// link (those three libarchive reports as they are), or "" when there is
// none or the directory cannot be found (a reader without it sees no types).
// Reads at most `maxEntries` + 1 entries.
std::string zipEntryOfSpecialType(const std::string& archivePath, std::size_t maxEntries);

}  // namespace engine
