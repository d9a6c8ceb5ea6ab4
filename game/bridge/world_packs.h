#pragma once

#include <string>

// World art packs: one archive per downloadable world, fetched by the host
// into the writable path.
namespace bridge {

// "QorWorld%d.zip"; also the settings-store key that marks it downloaded.
std::string packFileName(int world);
// keys::worldPackDownloaded: the world's art is usable.
std::string worldMarkKey(int world);
// A name the host reports may only name a file inside the writable path.
bool isSafeArchiveName(const std::string& name);
// Where a delivered pack file named `name` is written in the writable path:
// "" (logged) when the name leaves it, by ".." or through a symbolic link.
std::string packTargetPath(const std::string& name);

}  // namespace bridge

// Megabytes still to download (fills TruckDownloadSize on first use).
float getTruckDownloadSize();
