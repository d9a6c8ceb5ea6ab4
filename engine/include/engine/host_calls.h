#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// One argument or result of a call to a host static method.
struct HostValue {
    enum class Type { Void, Bool, Int, Float, String } type = Type::Void;
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
    static HostValue ofBool(bool v) {
        HostValue h;
        h.type = Type::Bool;
        h.b = v;
        return h;
    }
    static HostValue ofInt(int v) {
        HostValue h;
        h.type = Type::Int;
        h.i = v;
        return h;
    }
    static HostValue ofFloat(float v) {
        HostValue h;
        h.type = Type::Float;
        h.f = v;
        return h;
    }
    static HostValue ofString(std::string v) {
        HostValue h;
        h.type = Type::String;
        h.s = std::move(v);
        return h;
    }
};

// The host's static methods as the game reaches them: a class, a method name,
// a JNI-style signature ("(Ljava/lang/String;I)Z") and the arguments. The
// bridge installs the real host (JNI) or the sandbox host.
class HostCalls {
public:
    virtual ~HostCalls() = default;
    // Whether the host has this method; a missing one makes the call a no-op
    // that answers the caller's default.
    virtual bool hasMethod(const std::string& cls, const std::string& method,
                           const std::string& signature) = 0;
    virtual HostValue call(const std::string& cls, const std::string& method,
                           const std::string& signature, const std::vector<HostValue>& args) = 0;

    // Work the game keeps off its thread (a delivered pack's unpacking): it
    // runs on the host's own thread, one job at a time in the order given,
    // and what it returns (may be empty) then runs on the game thread. By
    // default on one worker thread of the engine's, the outcome posted to
    // GameThreadQueue; a host may run the work on a thread of its own (the
    // sandbox: the outcome comes on a frame it fixes) or at once (a test's).
    // Where the host steps time itself (engine/stepped_time.h) the engine's
    // worker has the next frame's start wait for the work's outcome.
    using OffThreadWork = std::function<std::function<void()>()>;
    virtual void runOffGameThread(OffThreadWork work);

    // The installed host; a host that has no methods until one is installed.
    static HostCalls& get();
    static void install(std::shared_ptr<HostCalls> host);
};

// Work handed to the game thread from any thread. The director drains it at
// the start of every frame, before touches.
class GameThreadQueue {
public:
    static GameThreadQueue& get();
    void post(std::function<void()> work);
    // Called (on the game thread) at the start of the next drain, before the
    // work posted runs: a wait for work another thread does, whose outcome
    // is posted here, so the outcome runs in that drain.
    void awaitBeforeNextDrain(std::function<void()> wait);
    // Runs everything posted so far, in order (work posted meanwhile waits).
    void drain();
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> waits_;
};

}  // namespace engine
