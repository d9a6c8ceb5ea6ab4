#include "core/multi_language.h"

#include <cctype>
#include <vector>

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
    if (index >= list.size()) {
        if (!list.empty())
            engine::log("MultiLanguage: '%s' has %zu translations, none for language %d",
                        text.c_str(), list.size(), LanguageID);
        return list.empty() ? text : list[0].asString();
    }
    return list[index].asString();
}

// The text with each number in it ("10", "50.8", "4,99") written as "%d",
// and those numbers in order: a label that joins a count to its words
// ("Customers 10") finds the dictionary's row for its words ("Customers %d").
std::string numbersAsPattern(const std::string& text, std::vector<std::string>& numbers) {
    std::string pattern;
    for (std::size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            pattern += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() &&
               (std::isdigit(static_cast<unsigned char>(text[end])) ||
                ((text[end] == '.' || text[end] == ',') && end + 1 < text.size() &&
                 std::isdigit(static_cast<unsigned char>(text[end + 1])))))
            ++end;
        numbers.push_back(text.substr(i, end - i));
        pattern += "%d";
        i = end;
    }
    return pattern;
}

// A text that joins a name to a sentence ("Customer wants a Falafel. Let's
// get cooking!") finds the sentence's row with the name as "%s" ("Customer
// wants a %s. Let's get cooking!"), the longest such row that encloses it.
// The name is translated through its own row; one without shows as written,
// and is then the key the text is journaled under (the part left in
// English). A translation is outside text: only its first "%s" is replaced.
bool lookUpWithName(const std::string& text, std::string& shown, std::string& key) {
    const std::string* best = nullptr;
    std::size_t bestFrame = 0;
    for (const auto& [pattern, _] : towerPositions) {
        const std::size_t at = pattern.find("%s");
        if (at == std::string::npos || pattern.find("%s", at + 2) != std::string::npos) continue;
        const std::size_t frame = pattern.size() - 2;
        if (frame == 0 || text.size() <= frame || frame < bestFrame) continue;
        if (text.compare(0, at, pattern, 0, at) != 0 ||
            text.compare(text.size() - (frame - at), frame - at, pattern, at + 2) != 0)
            continue;
        if (frame == bestFrame && best && pattern > *best) continue;
        best = &pattern;
        bestFrame = frame;
    }
    if (!best) return false;
    const std::size_t at = best->find("%s");
    const std::string name = text.substr(at, text.size() - bestFrame);
    const bool nameHasRow = towerPositions.count(name) > 0;
    shown = lookUp(*best);
    const std::size_t slot = shown.find("%s");
    if (slot != std::string::npos) shown.replace(slot, 2, nameHasRow ? lookUp(name) : name);
    key = nameHasRow ? *best : name;
    return true;
}

// The translation of a text that has no row of its own: its numbers' row
// with the numbers put back, its sentence's row with its name put in, or
// the text itself.
std::string lookUpWithParts(const std::string& text, std::string& key) {
    key = text;
    if (towerPositions.count(text)) return lookUp(text);
    std::vector<std::string> numbers;
    const std::string pattern = numbersAsPattern(text, numbers);
    if (numbers.empty() || !towerPositions.count(pattern)) {
        std::string shown;
        return lookUpWithName(text, shown, key) ? shown : text;
    }
    key = pattern;
    std::string out = lookUp(pattern);
    std::size_t from = 0;
    for (const std::string& n : numbers) {
        const std::size_t at = out.find("%d", from);
        if (at == std::string::npos) break;
        out.replace(at, 2, n);
        from = at + n.size();
    }
    return out;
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
    std::string key;
    std::string shown = lookUpWithParts(text, key);
    journalLookup(key, shown);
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
    const std::size_t at = out.find("%d");
    if (at != std::string::npos) out.replace(at, 2, std::to_string(n));
    journalLookup(text, out);
    return out;
}
