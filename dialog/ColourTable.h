#pragma once
// The import dialog's colour table: "|"-delimited entries "KEY=colour", where
// a key is "PCB", "COPPER", "OUTLINE", "KEEPOUT", "OTHER", "OVERLAY" or one
// upper-case letter (the colour of the parts whose designator starts with
// it), and a colour is a colour name ("clRed") or "$" with eight hexadecimal
// digits in the order 00BBGGRR.
#include <functional>
#include <string>
#include <vector>

#include "platform/Graphics.h"

// The six pieces of the default table, joined in this order.
const std::vector<std::string>& DefaultColourTablePieces();

// Splits a "|"-delimited text into its entries (quoted entries keep their
// delimiters; an empty text gives no entry, a leading "|" an empty first one).
std::vector<std::string> SplitColourTable(const std::string& text);
// Joins the entries with "|" (entries holding "|", a blank or a quote are
// put in double quotes, so the text splits back into the same entries).
std::string JoinColourTable(const std::vector<std::string>& entries);

// The table read from the stored text: the default table when the text gives
// no entry; an empty first entry (the leading "|") is dropped.
std::vector<std::string> ColourTableFromSetting(const std::string& text);

// Key and value of an entry (split at the first "=").
std::string ColourEntryKey(const std::string& entry);
std::string ColourEntryValue(const std::string& entry);

// Colour name or "$"/decimal number to a colour; false when the text is
// neither.
bool TextToColour(const std::string& text, TColor& colour);
// The colour's name when it has one, else "$" and eight hexadecimal digits.
std::string ColourToText(TColor colour);

// The colour of `key` (compared without regard to case); -1 when the key is
// missing, its text empty or not a colour.
TColor LookUpPrefixColour(const std::vector<std::string>& table, const std::string& key);

// The entries of the colour-information texts, each followed by a carriage
// return, in table order: every entry whose key is longer than one character,
// and each one-letter entry for which letterInUse holds.
std::string ColourInfoText(const std::vector<std::string>& table,
                           const std::function<bool(char)>& letterInUse);
// The board-part entries PCB, COPPER, OVERLAY, OTHER, OUTLINE and KEEPOUT, in
// that order, each the table holds followed by a carriage return.
std::string PcbPartColourInfoText(const std::vector<std::string>& table);
