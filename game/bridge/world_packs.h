#pragma once

#include <cstddef>
#include <string>

// World art packs: one archive per downloadable world, fetched by the host
// into the writable path and unpacked there by the game.
namespace bridge {

// "QorWorld%d.zip"; also the settings-store key that marks it unpacked.
std::string packFileName(int world);
// keys::worldPackDownloaded: the hub bar has seen the world's pack.
std::string worldMarkKey(int world);
// The world number a host's file name stands for: exactly "QorWorld<n>.zip"
// of a world of WorldSequence whose art is a separate download; else 0.
int packWorldOf(const std::string& fileName);
// Whether the world at `index` of WorldSequence has its art: built in, or
// its pack was unpacked (the archive's key) or seen by the hub bar (the
// world's mark). The one test of a pack being there.
bool isWorldPackPresent(std::size_t index);
// A name the host reports may only name a file inside the writable path.
bool isSafeArchiveName(const std::string& name);
// Where a delivered pack file named `name` is written in the writable path:
// "" (logged) when the name leaves it, by ".." or through a symbolic link.
std::string packTargetPath(const std::string& name);
// Unpacks the delivered archive of `world` into the writable path (through a
// staging folder, every entry checked) and only then sets its key and
// "isFileDownloadSuccess". False, with a log line and no key, when refused.
bool installPack(int world);
// The host's progress text as a percentage: its leading whole number
// (spaces and a sign allowed), 0 when there is none, held to 0..100.
int parsePercent(const std::string& text);
// The running download ended without its pack: the progress popup closes,
// the queue counts as stopped and nothing is reported as a success.
void cancelDownload();
// As cancelDownload, after a delivered pack was refused, with a message.
void failDownload();

}  // namespace bridge

// Megabytes still to download (fills TruckDownloadSize on first use).
float getTruckDownloadSize();
