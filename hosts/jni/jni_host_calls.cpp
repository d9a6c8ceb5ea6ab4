/*
 * Carries the game's host calls to static Java methods. A call gets the thread's JNI environment,
 * takes the class from a cache, looks up the method, decodes the flat arguments by the signature,
 * turns each into a jvalue and picks the JNI function by the return kind. A step that fails gives
 * the caller a default HostValue instead of a Java exception. Threads share the class map under a
 * mutex, while the record of who attached a thread is kept per thread.
 */
#include "jni_host_calls.h"

#include <vector>

#include "bridge/host_call.h"
#include "engine/log.h"
#include "jni_strings.h"

namespace jnihost {
namespace {

// Detaches a thread the adapter attached when that thread ends.
struct AttachedThread {
    // Stays null on a thread that Java created or other code attached: detaching such a thread
    // here would take the environment away from its owner.
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread attached;

// Most JNI functions must not be called while an exception is pending, so a lookup that may throw
// is followed by this before anything else runs.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

JniHostCalls::JniHostCalls(JavaVM* vm) : vm_(vm) {}

JniHostCalls::~JniHostCalls() {
    JNIEnv* e = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) != JNI_OK) return;
    for (auto& [path, cls] : classes_) {
        if (cls) e->DeleteGlobalRef(cls);
    }
}

JNIEnv* JniHostCalls::env() {
    JNIEnv* e = nullptr;
    jint got = vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
    if (got == JNI_OK) return e;
    if (got != JNI_EDETACHED) return nullptr;
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) != JNI_OK) return nullptr;
    // Only now does the thread count as attached by this adapter, and AttachedThread detaches it
    // at its end. Android's runtime aborts when a native thread exits while still attached.
    attached.vm = vm_;
    return e;
}

void JniHostCalls::preloadClass(JNIEnv* e, const std::string& path) { findClass(e, path); }

jclass JniHostCalls::findClass(JNIEnv* e, const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = classes_.find(path);
    // A null entry is an answer too: a class once found missing is not looked up again. The first
    // lookup therefore decides, and it has to happen on a thread that can see the app's classes.
    if (it != classes_.end()) return it->second;
    jclass local = e->FindClass(path.c_str());
    if (clearException(e) || !local) {
        classes_[path] = nullptr;
        return nullptr;
    }
    // A local reference is valid only on its own thread and until its native call returns; the
    // global one serves every thread until the destructor deletes it.
    auto global = static_cast<jclass>(e->NewGlobalRef(local));
    e->DeleteLocalRef(local);
    classes_[path] = global;
    return global;
}

jmethodID JniHostCalls::findMethod(JNIEnv* e, jclass cls, const std::string& method,
                                   const std::string& signature) {
    jmethodID id = e->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    if (clearException(e)) return nullptr;
    return id;
}

bool JniHostCalls::hasMethod(const std::string& cls, const std::string& method,
                             const std::string& signature) {
    JNIEnv* e = env();
    if (!e) return false;
    jclass c = findClass(e, cls);
    return c && findMethod(e, c, method, signature);
}

engine::HostValue JniHostCalls::call(const std::string& cls, const std::string& method,
                                     const std::string& signature,
                                     const std::vector<engine::HostValue>& flat) {
    engine::HostValue result;
    JNIEnv* e = env();
    if (!e) return result;
    jclass c = findClass(e, cls);
    jmethodID id = c ? findMethod(e, c, method, signature) : nullptr;
    auto args = bridge::decodeHostArgs(signature, flat);
    char ret = bridge::hostReturnKind(signature);
    if (!id || !args || !ret) return result;

    // Convert the arguments; every local reference made here is freed below.
    std::vector<jvalue> values(args->size());
    // A thread attached by env() has no Java caller whose return would free its local references,
    // so without this list they would pile up from call to call.
    std::vector<jobject> locals;
    bool outOfMemory = false;
    jclass stringClass = nullptr;
    for (std::size_t i = 0; i < args->size() && !outOfMemory; ++i) {
        const bridge::HostArg& a = (*args)[i];
        switch (a.kind) {
            case 'Z':
                values[i].z = a.value.b ? JNI_TRUE : JNI_FALSE;
                break;
            case 'I':
                values[i].i = a.value.i;
                break;
            case 'F':
                values[i].f = a.value.f;
                break;
            case 'S': {
                jstring s = newText(e, a.value.s);
                outOfMemory = !s;
                // A null may go in as well; the loop that frees the list skips it.
                locals.push_back(s);
                values[i].l = s;
                break;
            }
            case 's': {
                if (!stringClass) {
                    stringClass = e->FindClass("java/lang/String");
                    locals.push_back(stringClass);
                }
                jstring empty = newText(e, "");
                jobjectArray array =
                    stringClass && empty
                        ? e->NewObjectArray(static_cast<jsize>(a.texts.size()), stringClass, empty)
                        : nullptr;
                if (empty) e->DeleteLocalRef(empty);
                outOfMemory = !array;
                locals.push_back(array);
                for (std::size_t k = 0; array && k < a.texts.size(); ++k) {
                    jstring s = newText(e, a.texts[k]);
                    if (!s) {
                        outOfMemory = true;
                        break;
                    }
                    e->SetObjectArrayElement(array, static_cast<jsize>(k), s);
                    e->DeleteLocalRef(s);
                }
                values[i].l = array;
                break;
            }
            default: {
                jintArray array = e->NewIntArray(static_cast<jsize>(a.ints.size()));
                outOfMemory = !array;
                locals.push_back(array);
                if (array && !a.ints.empty()) {
                    std::vector<jint> ints(a.ints.begin(), a.ints.end());
                    e->SetIntArrayRegion(array, 0, static_cast<jsize>(ints.size()), ints.data());
                }
                values[i].l = array;
                break;
            }
        }
    }

    // After a failed conversion the Java method is not called. The pending OutOfMemoryError is
    // then cleared and logged below just like an exception from the method itself.
    if (!outOfMemory) {
        switch (ret) {
            case 'V':
                e->CallStaticVoidMethodA(c, id, values.data());
                break;
            case 'Z':
                result = engine::HostValue::ofBool(
                    e->CallStaticBooleanMethodA(c, id, values.data()) != 0);
                break;
            case 'I':
                result = engine::HostValue::ofInt(e->CallStaticIntMethodA(c, id, values.data()));
                break;
            case 'F':
                result =
                    engine::HostValue::ofFloat(e->CallStaticFloatMethodA(c, id, values.data()));
                break;
        }
    }
    if (clearException(e)) {
        // The host's own failure: the caller gets its default, as for a missing method.
        engine::log("Host method %s.%s failed with an exception", cls.c_str(), method.c_str());
        // What a JNI call returns after the method threw is undefined, so any value stored above
        // is dropped.
        result = engine::HostValue{};
    }
    for (jobject l : locals) {
        if (l) e->DeleteLocalRef(l);
    }
    return result;
}

}  // namespace jnihost
