#include "core/translation_journal.h"

#include <cctype>
#include <set>
#include <unordered_map>

#include "core/multi_language.h"

namespace {

bool journalOn = false;
// shown text -> the key looked up for it. Only filled while the journal is
// on, so a long session's chat lines and names are not kept otherwise.
std::unordered_map<std::string, std::string>& journal() {
    static std::unordered_map<std::string, std::string> map;
    return map;
}

// A word of two letters or more: "v.1.0", "X10" and "5s" are numbers.
bool hasWord(const std::string& text) {
    int run = 0;
    for (unsigned char c : text) {
        run = std::isalpha(c) ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

bool leftInEnglish(const std::string& key) { return hasWord(key) && !towerPositions.count(key); }

bool isLetter(const std::string& text, std::size_t at) {
    return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]));
}

// Whether `part` stands in `text` as whole words.
bool holdsWords(const std::string& text, const std::string& part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        if ((at == 0 || !isLetter(text, at - 1)) && !isLetter(text, at + part.size())) return true;
    }
    return false;
}

}  // namespace

void setTranslationJournal(bool on) {
    journalOn = on;
    if (!on) journal().clear();
}

bool translationJournalOn() { return journalOn; }

void journalLookup(const std::string& key, const std::string& shown) {
    if (journalOn) journal()[shown] = key;
}

void journalShownAs(const std::string& shown, const std::string& now) {
    if (!journalOn) return;
    const auto it = journal().find(shown);
    if (it != journal().end()) journal()[now] = std::string(it->second);
}

std::string keyLeftInEnglish(const std::string& shown, const std::set<std::string>& names) {
    const auto it = journal().find(shown);
    if (it != journal().end())
        return leftInEnglish(it->second) && !names.count(it->second) ? it->second : "";
    // A text joined from looked-up parts ("Advice : " and a tip) shows a
    // part left in English as it is.
    for (const auto& [looked, key] : journal())
        if (looked == key && leftInEnglish(key) && !names.count(key) && holdsWords(shown, key))
            return key;
    return {};
}
