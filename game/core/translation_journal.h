#pragma once

#include <set>
#include <string>

// Which dictionary key each shown text came from, kept only while switched
// on (the automation driver's language check): a label on the screen maps
// back to the English text the game looked up for it, so a run in English
// can tell which of its texts the other languages would show in English.
void setTranslationJournal(bool on);
bool translationJournalOn();

// Notes that `key` was looked up and showed as `shown` (MultiLanguage and
// MultiLanguageWithNumber call it).
void journalLookup(const std::string& key, const std::string& shown);

// Notes that a shown text now shows as `now` (upper-cased in English).
void journalShownAs(const std::string& shown, const std::string& now);

// The English text behind `shown` when the journal saw it looked up, has
// words and has no row in the dictionary, or, for a text joined from parts,
// such a looked-up text that stands in it as whole words; "" otherwise (a
// number, a translated text, one of `names`, or a text made up with a
// number or a name from a text that has a row: "Customers 10" of
// "Customers %d", which every language shows as written).
std::string keyLeftInEnglish(const std::string& shown, const std::set<std::string>& names = {});
