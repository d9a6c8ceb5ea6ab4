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
// staging folder, every entry checked, every picture decoded) off the game
// thread (engine::HostCalls::runOffGameThread). The outcome comes back to
// the game thread: a pack put in place sets its key, and
// "isFileDownloadSuccess" unless the download was cancelled meanwhile (the
// pack, whole and checked, still counts as there); a refused or missing one
// gets a log line, no key and failDownload(). A report for a world whose
// unpack is under way is ignored (that unpack reads the delivered file).
void installPack(int world);
// Whether the delivered pack of the world at `index` of WorldSequence is
// being unpacked: it is not asked for again meanwhile, nor counted as still
// to download.
bool isWorldPackInstalling(std::size_t index);
// A download runs, or a delivered pack is still being unpacked: the hub
// starts no other download meanwhile (a second download of a pack would
// write over the archive being read).
bool isDownloadUnderWay();
// The host's progress text as a percentage: its leading whole number
// (spaces and a sign allowed), 0 when there is none, held to 0..100.
int parsePercent(const std::string& text);
// The host was asked for a new queue of downloads: an unpacking still under
// way from the last queue no longer ends the download.
void startDownloadQueue();
// The host's queue of downloads ended: the download ends once the packs
// delivered are unpacked (at once when none is being unpacked).
void endDownloadQueue();
// The running download ended without its pack: the progress popup closes,
// the queue counts as stopped and nothing is reported as a success.
void cancelDownload();
// As cancelDownload, after a delivered pack was refused, with a message.
void failDownload();

}  // namespace bridge

// Megabytes still to download (fills TruckDownloadSize on first use).
float getTruckDownloadSize();
