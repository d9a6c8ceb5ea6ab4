#pragma once

// Registers the world-pack download popups (DownloadAsk, DownloadRunning)
// with the hub's dispatcher. registerGameContent calls it.
void registerPackDownloads();
