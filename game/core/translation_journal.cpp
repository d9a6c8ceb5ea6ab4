#include "core/translation_journal.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <unordered_map>
#include <vector>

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

// The text with each number in it ("10", "50.8", "4,99") written as "%d";
// false when it has none.
bool numbersAsPattern(const std::string& text, std::string& pattern) {
    bool any = false;
    for (std::size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            pattern += text[i++];
            continue;
        }
        while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) ||
                                   ((text[i] == '.' || text[i] == ',') && i + 1 < text.size() &&
                                    std::isdigit(static_cast<unsigned char>(text[i + 1])))))
            ++i;
        pattern += "%d";
        any = true;
    }
    return any;
}

// Whether a row with one "%s" encloses the text: a sentence with a name in it.
bool holdsANamedSentence(const std::string& text) {
    for (const auto& [row, _] : towerPositions) {
        const std::size_t at = row.find("%s");
        if (at == std::string::npos || row.find("%s", at + 2) != std::string::npos) continue;
        const std::size_t frame = row.size() - 2;
        if (frame == 0 || text.size() <= frame) continue;
        if (text.compare(0, at, row, 0, at) == 0 &&
            text.compare(text.size() - (frame - at), frame - at, row, at + 2) == 0)
            return true;
    }
    return false;
}

// A text the game made up with a number or a name, from a text the
// dictionary has a row for ("Customers 10" of "Customers %d", "Customer wants
// a Kofta. Let's get cooking!" of "Customer wants a %s. Let's get cooking!"):
// it shows in English in every language, as it is meant to.
bool madeUp(const std::string& text) {
    std::string pattern;
    if (numbersAsPattern(text, pattern) && towerPositions.count(pattern)) return true;
    return holdsANamedSentence(text);
}

bool leftInEnglish(const std::string& key) {
    return hasWord(key) && !towerPositions.count(key) && !madeUp(key);
}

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
    if (!journalOn) return;
    // A translated text looked up again (a caption made of a translated
    // word) has no row of its own: it stays the first lookup's.
    if (!towerPositions.count(key)) {
        const auto it = journal().find(key);
        if (it != journal().end() && it->second != key) {
            const std::string first = it->second;
            journal()[shown] = first;
            return;
        }
    }
    journal()[shown] = key;
}

void journalShownAs(const std::string& shown, const std::string& now) {
    if (!journalOn) return;
    const auto it = journal().find(shown);
    if (it != journal().end()) journal()[now] = std::string(it->second);
}

namespace {

// Whether a text is translated texts put together with numbers and signs:
// without the looked-up texts that read in their language ("Tag" of "Day"
// in "Tag 1"), what is left of it has no word.
bool madeOfTranslations(const std::string& text) {
    // The longest first: a short one ("semaine" of "Week") taken out of a
    // longer one ("par semaine. Résiliable à tout moment.") would leave the
    // rest of that one behind as words.
    std::vector<const std::string*> translated;
    for (const auto& [shown, key] : journal())
        if (hasWord(shown) && towerPositions.count(key)) translated.push_back(&shown);
    std::sort(translated.begin(), translated.end(),
              [](const std::string* a, const std::string* b) { return a->size() > b->size(); });
    std::string rest = text;
    for (const std::string* part : translated) {
        const std::string& shown = *part;
        for (std::size_t at = rest.find(shown); at != std::string::npos;
             at = rest.find(shown, at + 1)) {
            if ((at > 0 && isLetter(rest, at - 1)) || isLetter(rest, at + shown.size())) continue;
            // Erased and filled in two steps: GCC 12 takes a replace by a
            // literal for an overlapping copy and stops the optimised build.
            rest.erase(at, shown.size());
            rest.insert(at, 1, ' ');
        }
    }
    return !hasWord(rest);
}

}  // namespace

std::string keyLeftInEnglish(const std::string& shown, const std::set<std::string>& names) {
    const auto it = journal().find(shown);
    // A text made up from looked-up parts is judged by its parts.
    if (it != journal().end() && !madeUp(it->second)) {
        const std::string& key = it->second;
        return leftInEnglish(key) && !names.count(key) && !madeOfTranslations(key) ? key : "";
    }
    // A text joined from looked-up parts ("Advice : " and a tip, "1. " and a
    // benefit) shows a part left in English as it is.
    for (const auto& [looked, key] : journal())
        if (looked == key && leftInEnglish(key) && !names.count(key) && holdsWords(shown, key))
            return key;
    return {};
}
