#pragma once

#include <jni.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/host_calls.h"

namespace jnihost {

// The game's host calls as JNI calls of the host's static Java methods.
// Classes are resolved once on the thread that loads the library (the only
// one that sees the app's class loader on a phone) and kept as global
// references; each call looks its method up on the calling thread's
// environment, attaching that thread when it is not attached yet.
class JniHostCalls : public engine::HostCalls {
public:
    explicit JniHostCalls(JavaVM* vm);
    ~JniHostCalls() override;

    // Resolves a class now; call from JNI_OnLoad for every class the game uses.
    void preloadClass(JNIEnv* env, const std::string& path);

    bool hasMethod(const std::string& cls, const std::string& method,
                   const std::string& signature) override;
    engine::HostValue call(const std::string& cls, const std::string& method,
                           const std::string& signature,
                           const std::vector<engine::HostValue>& args) override;

    // The calling thread's environment, attaching the thread when needed.
    JNIEnv* env();

private:
    jclass findClass(JNIEnv* env, const std::string& path);
    jmethodID findMethod(JNIEnv* env, jclass cls, const std::string& method,
                         const std::string& signature);

    JavaVM* vm_;
    std::mutex mutex_;
    std::map<std::string, jclass> classes_;  // global references; null = known missing
};

}  // namespace jnihost
