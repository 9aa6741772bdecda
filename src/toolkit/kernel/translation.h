// Words in the player's language: the program's own texts looked up in the translations that
// each library builds into itself from Qt Linguist's .ts files.
#pragma once

#include <initializer_list>
#include <string>

// The text in the player's language, or the text itself where there is no translation of it.
// The language is the locale's, the desktop's unless the program chose another: the first of
// its languages that a library has a translation for, English for any other. Nothing is read
// before the first look-up, and a change of locale is followed at the next one. Qt Linguist's
// lupdate finds the texts under the option -tr-function-alias translate+=Translate, so the
// context and the text must be string literals.
std::string Translate(const char* context, const char* text);
// A text with a count: "%n moves" becomes "1 move" or "2 moves", "1 Zug" or "2 Züge", each
// language with its own plural forms. disambiguation tells apart texts that read the same, as
// Qt's own call does; nullptr for none.
std::string Translate(const char* context, const char* text, const char* disambiguation, int n);
// The text with %1, %2, ... filled with the numbers in turn, wherever its translation put them.
std::string Arg(const std::string& text, std::initializer_list<int> numbers);
// The text with %1, %2, ... filled with the texts in turn, in one pass, so that a "%" in a text
// put in is never taken for a place of its own.
std::string Arg(const std::string& text, std::initializer_list<std::string> texts);
// Qt's own words, those of its widgets that a screen reader speaks ("Press" for a button's
// action, for one), in the same language: Qt's translation for the locale, from where Qt's
// translations are installed, or English where there is none. Qt's translation for Arabic,
// Hebrew or Persian would turn every window around; the program's windows stay left to right.
// The program calls this once its QApplication exists; Translate calls it again when the
// locale has changed since.
void FollowLocaleInQt();
