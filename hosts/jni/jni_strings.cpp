/*
 * Converts text between Java's UTF-16 and the game's UTF-8, and copies Java strings and arrays
 * into C++ values that own their data. It works from the UTF-16 units because JNI's own UTF
 * functions use a modified UTF-8, which writes characters above U+FFFF as two encoded surrogates.
 * Null strings become texts without a value, and null arrays become empty ones.
 */
#include "jni_strings.h"

#include "engine/utf8.h"

namespace jnihost {

std::string utf16ToUtf8(const jchar* chars, jsize length) {
    std::string out;
    out.reserve(static_cast<std::size_t>(length));
    for (jsize i = 0; i < length; ++i) {
        char32_t cp = chars[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < length && chars[i + 1] >= 0xDC00 &&
            chars[i + 1] < 0xE000) {
            // Each half of the pair carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) +
            // 0x200 = 0x1F600. The extra increment of i skips the low half.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (chars[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            cp = 0xFFFD;  // a lone surrogate
        }
        engine::utf8::append(out, cp);
    }
    return out;
}

std::u16string utf8ToUtf16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    // decode reports through len how many bytes it used, and that alone moves the loop on.
    for (std::size_t i = 0, len = 0; i < n; i += len) {
        char32_t cp = engine::utf8::decode(text, i, len);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

HostText readText(JNIEnv* env, jstring s) {
    if (!s) return std::nullopt;
    jsize length = env->GetStringLength(s);
    const jchar* chars = env->GetStringChars(s, nullptr);
    if (!chars) return std::nullopt;
    std::string out = utf16ToUtf8(chars, length);
    env->ReleaseStringChars(s, chars);
    return out;
}

HostTextArray readTextArray(JNIEnv* env, jobjectArray array) {
    HostTextArray out;
    if (!array) return out;
    jsize n = env->GetArrayLength(array);
    out.reserve(static_cast<std::size_t>(n));
    for (jsize i = 0; i < n; ++i) {
        auto element = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        // A null element is kept as an entry without a value, so later elements keep their index.
        out.push_back(readText(env, element));
        if (element) env->DeleteLocalRef(element);
    }
    return out;
}

HostRecordArray readRecordArray(JNIEnv* env, jobjectArray array) {
    HostRecordArray out;
    if (!array) return out;
    jsize n = env->GetArrayLength(array);
    out.reserve(static_cast<std::size_t>(n));
    for (jsize i = 0; i < n; ++i) {
        auto element = static_cast<jobjectArray>(env->GetObjectArrayElement(array, i));
        out.push_back(readTextArray(env, element));
        if (element) env->DeleteLocalRef(element);
    }
    return out;
}

jstring newText(JNIEnv* env, const std::string& text) {
    std::u16string u = utf8ToUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(u.data()), static_cast<jsize>(u.size()));
}

}  // namespace jnihost
