/*
 * Ties two popup names to functions that create the popups, so a request can be made by name;
 * DownloadAsk also gets a step that passes it the world in args.arg.
 */
#include "downloads/download_registry.h"

#include "core/popup_dispatcher.h"
#include "downloads/download_ask.h"
#include "downloads/download_running.h"

void registerPackDownloads() {
    registerPopupClass("DownloadAsk",
                       {[]() -> engine::Node* { return DownloadAsk::create(); },
                        [](engine::Node* popup, const PopupArgs& args) {
                            static_cast<DownloadAsk*>(popup)->setSelectedWorld(args.arg);
                        }});
    registerPopupClass("DownloadRunning",
                       {[]() -> engine::Node* { return DownloadRunning::create(); }, {}});
}
