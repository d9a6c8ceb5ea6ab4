/*
 * Forwards message boxes and links to the Java activity, and text lookups to MultiLanguage.
 */
#include "bridge/system_ui.h"

#include "bridge/host_call.h"
#include "core/multi_language.h"
#include "engine/log.h"

namespace bridge {

void showNativeMessage(const std::string& text, const std::string& title) {
    engine::log("Message box [%s]: %s", title.c_str(), text.c_str());
    // The title goes first here, the reverse of this function's parameters; both are strings, so a
    // mix-up would compile.
    callHost(kEngineActivity, "showDialog", "(Ljava/lang/String;Ljava/lang/String;)V",
             HostArgs().text(title).text(text));
}

bool openLink(const std::string& url) {
    return askHost(kEngineActivity, "openURL", "(Ljava/lang/String;)Z", HostArgs().text(url));
}

std::string translate(const std::string& english) { return MultiLanguage(english); }

}  // namespace bridge
