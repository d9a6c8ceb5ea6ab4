#pragma once

#include <string>

#include "engine/value.h"

// The localisation dictionary: English text -> its translations, indexed by
// language id (entry 0 English). Loaded once at start.
extern engine::ValueMap towerPositions;

constexpr int kLanguageCount = 32;
constexpr const char* kDictionaryFile = "MultiLanguage.plist";

// Reads the dictionary from the asset files; false (with a log line) when
// it is missing or empty, the game then shows English.
bool loadMultiLanguage();

// The text in LanguageID's language; the text itself when the dictionary
// has no row for it. A row is a whole text: one made up with a number or a
// name ("Customers 10") shows as written unless it has a row of its own.
std::string MultiLanguage(const std::string& text);

// The translated text with its first "%d" replaced by n. A translation is
// outside text: it is never used as a format, so a stray "%s" or "%n" in the
// dictionary shows as written.
std::string MultiLanguageWithNumber(const std::string& text, int n);

// Stores the choice (not LanguageID: the chooser applies it on restart).
void SetMultilanguage(int id);
int GetMultilanguage();

// The stored choice as a usable id: an id outside 0..31 is English, logged.
int loadLanguageID();
