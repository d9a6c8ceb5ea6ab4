/*
 * Formats pack sizes as text and looks them up by world index, filling the table before the index
 * is checked.
 */
#include "downloads/download_sizes.h"

#include <cstdio>

#include "bridge/world_packs.h"
#include "core/globals.h"
#include "core/multi_language.h"

std::string downloadSizeText(const char* caption, float megabytes) {
    // A longer text is cut at 127 characters.
    char buf[128];
    std::snprintf(buf, sizeof buf, "%s : %.1f MB", MultiLanguage(caption).c_str(), megabytes);
    return buf;
}

float packSizeOf(int index) {
    getTruckDownloadSize();  // fills the table on first use
    if (index < 0 || std::size_t(index) >= TruckDownloadSize.size()) return 2.0f;
    return TruckDownloadSize[std::size_t(index)];
}
