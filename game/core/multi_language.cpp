/*
 * Translates English texts through the dictionary that loadMultiLanguage fills, using LanguageID
 * as the column. Both public translators go through lookUp, which falls back to English or to the
 * text itself, and report what is shown to the journal. The stored language choice is separate:
 * loadLanguageID only returns it, and does not set LanguageID.
 */
#include "core/multi_language.h"

#include "core/globals.h"
#include "core/store.h"
#include "core/translation_journal.h"
#include "core/ui_keys.h"
#include "engine/file_utils.h"
#include "engine/log.h"

engine::ValueMap towerPositions;

namespace {

bool validLanguage(int id) { return id >= 0 && id < kLanguageCount; }

std::string lookUp(const std::string& text) {
    std::size_t index = static_cast<std::size_t>(LanguageID);
    if (!validLanguage(LanguageID)) {
        engine::log("MultiLanguage: language %d is unknown; showing English", LanguageID);
        index = 0;
    }
    auto it = towerPositions.find(text);
    if (it == towerPositions.end()) return text;
    const engine::ValueVector& list = it->second.asValueVector();
    // A row may be shorter than the language count: with 5 entries, language 7 shows entry 0, and
    // an empty row shows the text itself.
    if (index >= list.size()) {
        if (!list.empty())
            engine::log("MultiLanguage: '%s' has %zu translations, none for language %d",
                        text.c_str(), list.size(), LanguageID);
        return list.empty() ? text : list[0].asString();
    }
    return list[index].asString();
}

}  // namespace

bool loadMultiLanguage() {
    towerPositions = engine::FileUtils::getInstance()->getValueMapFromFile(kDictionaryFile);
    if (towerPositions.empty()) {
        engine::log("MultiLanguage: no dictionary in %s; texts stay in English", kDictionaryFile);
        return false;
    }
    return true;
}

std::string MultiLanguage(const std::string& text) {
    std::string shown = lookUp(text);
    journalLookup(text, shown);
    return shown;
}

void SetMultilanguage(int id) { store::setInt(keys::kLanguageID, id); }

int GetMultilanguage() { return store::getInt(keys::kLanguageID); }

int loadLanguageID() {
    const int stored = GetMultilanguage();
    if (validLanguage(stored)) return stored;
    engine::log("HLanguageID %d is not a language; using English", stored);
    return 0;
}

std::string MultiLanguageWithNumber(const std::string& text, int n) {
    std::string out = MultiLanguage(text);
    // For n = 7, "Level %d" becomes "Level 7"; a translation without "%d" is shown unchanged.
    const std::size_t at = out.find("%d");
    if (at != std::string::npos) out.replace(at, 2, std::to_string(n));
    // MultiLanguage has already journalled the text with its "%d"; this entry holds the string
    // with the number in place.
    journalLookup(text, out);
    return out;
}
