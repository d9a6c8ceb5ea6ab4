#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host_calls.h"

// The one road from the game to the host's static methods, shared by the
// host-call layer and the online services.
namespace bridge {

// Class paths of the host classes the game calls. The method names and
// signatures are the contract; the package is ours.
constexpr const char* kAppActivity = "com/tindalworks/lanternvalesupperhousedeluxe/AppActivity";
constexpr const char* kMediaManager = "com/tindalworks/lanternvalesupperhousedeluxe/MediaManager";
constexpr const char* kAndroidJNI = "com/tindalworks/lanternvalesupperhousedeluxe/AndroidJNI";
constexpr const char* kEngineGLView = "com/tindalworks/engine/EngineGLSurfaceView";
constexpr const char* kEngineActivity = "com/tindalworks/engine/EngineActivity";

// Arguments of one host call. engine::HostValue has no array type, so an
// array travels flat: an Int with its length, then its elements. The
// signature tells a host where each array starts and ends (decodeHostArgs).
class HostArgs {
public:
    HostArgs& text(const std::string& s);
    HostArgs& integer(int v);
    HostArgs& boolean(bool v);
    HostArgs& texts(const std::vector<std::string>& list);
    HostArgs& integers(const std::vector<int>& list);
    const std::vector<engine::HostValue>& values() const { return values_; }

private:
    std::vector<engine::HostValue> values_;
};

// Calls the method when the installed host has it and returns true; a
// missing class or method does nothing and returns false.
bool callHost(const char* cls, const char* method, const char* signature, const HostArgs& args = {},
              engine::HostValue* answer = nullptr);
// A "()Z"-style query: false when the method is missing.
bool askHost(const char* cls, const char* method, const char* signature = "()Z",
             const HostArgs& args = {});

// One argument as a host receives it, after the flat list is split by the
// signature. kind: 'Z' bool, 'I' int, 'F' float, 'S' string, 's' string
// array, 'i' int array.
struct HostArg {
    char kind = 'S';
    engine::HostValue value;
    std::vector<std::string> texts;
    std::vector<int> ints;
};
// Splits flat values by a JNI signature; nullopt when the signature has a
// parameter type the game never uses or the values do not match it.
std::optional<std::vector<HostArg>> decodeHostArgs(const std::string& signature,
                                                   const std::vector<engine::HostValue>& flat);
// The return kind of a signature: 'V', 'Z', 'I', 'F' or 0 when unknown.
char hostReturnKind(const std::string& signature);

}  // namespace bridge
