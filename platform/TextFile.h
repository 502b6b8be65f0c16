#pragma once
// Text files as the program reads them: every text file (IDF board and
// library files, cross-reference and search-path lists, the settings file)
// comes through here, so one function decides how a file's bytes become the
// UTF-8 text the rest of the program works on.
#include <string>
#include <string_view>

// The bytes of a text file as UTF-8 text:
//  - a UTF-8 byte-order mark is dropped;
//  - UTF-16 with a byte-order mark (little or big endian) is decoded; a
//    lone surrogate or a trailing odd byte becomes U+FFFD;
//  - well-formed UTF-8 is taken as it stands;
//  - any other text is read as Windows-1252, the code page such files come
//    from (a name with a Latin-1 byte written by a Windows tool).
std::string DecodeText(std::string_view bytes);

// The whole file, decoded by DecodeText. Throws EInOutError as
// ReadFileBytes does when the file cannot be opened or read.
std::string ReadTextFile(const std::string& fileName);
