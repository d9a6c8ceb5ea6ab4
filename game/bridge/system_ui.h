#pragma once

#include <string>

// Platform services the engine layer does not offer (yet): on the phone both
// live in the engine's Java activity, so they go there through the host-call
// seam, where the sandbox host answers them as well.
namespace bridge {

// The native message box (text, title): EngineActivity.showDialog.
void showNativeMessage(const std::string& text, const std::string& title);
// Hands a link to the host: EngineActivity.openURL.
bool openLink(const std::string& url);

// The shared text lookup (MultiLanguage).
std::string translate(const std::string& english);

}  // namespace bridge
