#include "downloads/download_registry.h"

#include "downloads/download_ask.h"
#include "downloads/download_running.h"
#include "hub/popup_dispatcher.h"

void registerPackDownloads() {
    registerPopupClass("DownloadAsk",
                       {[]() -> engine::Node* { return DownloadAsk::create(); },
                        [](engine::Node* popup, const PopupArgs& args) {
                            static_cast<DownloadAsk*>(popup)->setSelectedWorld(args.arg);
                        }});
    registerPopupClass("DownloadRunning",
                       {[]() -> engine::Node* { return DownloadRunning::create(); }, {}});
}
