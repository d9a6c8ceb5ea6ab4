/*
 * Makes the team popups and hooks reachable by name or callback, so that the dispatcher and the
 * hub need not know their classes.
 */
#include "teams/teams_registry.h"

#include "core/hub_hooks.h"
#include "core/popup_dispatcher.h"
#include "teams/fb_avtar.h"
#include "teams/fb_loading.h"
#include "teams/fb_mail_box.h"
#include "teams/fb_team_popup.h"
#include "teams/team_rules.h"

namespace {

// Wraps T::create in a function, so registering builds nothing and each call makes a new popup.
template <class T>
PopupClass built() {
    return {[]() -> engine::Node* { return T::create(); }, {}};
}

}  // namespace

void registerTeamsContent() {
    registerPopupClass("FB_TeamPopup", built<FB_TeamPopup>());
    registerPopupClass("FB_MailBox", built<FB_MailBox>());
    registerPopupClass("FB_Avtar", built<FB_Avtar>());
    HubHooks& hub = hubHooks();
    hub.checkMailBox = [] { teams::CheckMailBox(); };
    hub.createTeamLoading = []() -> engine::Node* {
        FB_Loading* veil = FB_Loading::create();
        // Entered before it is returned; a failed create is passed on as null.
        if (veil) veil->PopupEnter(true);
        return veil;
    };
}
