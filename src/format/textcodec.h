#pragma once
// The program's texts are Windows-1252 bytes; the desktop and the terminal speak
// Unicode. These convert at the boundary. A character that Windows-1252 cannot hold
// becomes "?".

#include <string>

namespace quorvel {

std::string Utf8ToWindows1252(const std::string &utf8);
std::string Windows1252ToUtf8(const std::string &text);

// Unicode code point of one Windows-1252 byte, and the byte of a code point
// ('?' when there is none).
char32_t Windows1252ToCodePoint(unsigned char byte);
char CodePointToWindows1252(char32_t codePoint);

// A Windows-1252 text as searches compare it: lower case, the accents of Latin letters
// dropped ("Énoncé" and "enonce" are the same).
std::string FoldForSearch(const std::string &text);

} // namespace quorvel
