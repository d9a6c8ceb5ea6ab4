/*
 * Opens SDL2_mixer at run time and fills a table of its functions, all or nothing: callers get the
 * table only when every row of HOST_MIXER_FUNCTIONS was found, else nullptr.
 */
#include "mixer_library.h"

#include <dlfcn.h>

#include "engine/log.h"

namespace host {
namespace {

// The runtime package's name for the library, as the linker would have
// recorded it.
constexpr const char* kMixerSoname = "libSDL2_mixer-2.0.so.0";

template <typename Function>
bool bind(void* handle, const char* name, Function& slot) {
    slot = reinterpret_cast<Function>(dlsym(handle, name));
    if (!slot) engine::hostLog("host: %s has no %s", kMixerSoname, name);
    return slot != nullptr;
}

bool bindAll(void* handle, MixerLibrary& m) {
#define HOST_MIXER_BIND(member, function) &&bind(handle, #function, m.member)
    // Expands to "true && bind(...) && bind(...)", so the search ends at the first function
    // missing and only that one is logged.
    return true HOST_MIXER_FUNCTIONS(HOST_MIXER_BIND);
#undef HOST_MIXER_BIND
}

const MixerLibrary* load() {
    void* handle = dlopen(kMixerSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        engine::hostLog("host: cannot load %s (%s); the game runs silent", kMixerSoname, dlerror());
        return nullptr;
    }
    static MixerLibrary library;
    if (!bindAll(handle, library)) {
        dlclose(handle);
        return nullptr;
    }
    return &library;
}

}  // namespace

const MixerLibrary* mixerLibrary() {
    // Runs load() once and keeps its result, so a failed load is not tried again.
    static const MixerLibrary* const library = load();
    return library;
}

}  // namespace host
