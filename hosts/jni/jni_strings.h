#pragma once

#include <jni.h>

#include <string>

#include "bridge/android_jni.h"

// Java strings are UTF-16; the game's texts are UTF-8. JNI's own "UTF" calls
// use a modified UTF-8 that mangles characters outside the BMP (emoji in team
// chat), so the adapter converts through UTF-16 itself.
namespace jnihost {

std::string utf16ToUtf8(const jchar* chars, jsize length);
std::u16string utf8ToUtf16(const std::string& text);  // bad bytes become U+FFFD

// Null stays null.
HostText readText(JNIEnv* env, jstring s);
HostTextArray readTextArray(JNIEnv* env, jobjectArray array);
HostRecordArray readRecordArray(JNIEnv* env, jobjectArray array);
// A new local reference; null when the JVM is out of memory.
jstring newText(JNIEnv* env, const std::string& text);

}  // namespace jnihost
