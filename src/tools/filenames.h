#pragma once
// The About box names the program after its own file and shows the year of that file.
// These helpers cut file names apart; positions are 1-based, 0 meaning none.

#include <cstddef>
#include <string>

namespace quorvel {

// Position of the last occurrence of the character in the text, 0 when the text is
// empty or does not hold it.
std::size_t LastCharPos(char character, const std::string &text);

// The name after the last folder separator "/", or the text unchanged without one.
std::string FileNameWithoutFolder(const std::string &path);

// The file name without its folder and without the part from its last "." on.
std::string FileNameWithoutExtension(const std::string &path);

// Base name of the running program file, such as "quorvel" for /usr/bin/quorvel.
// Needs a QCoreApplication.
std::string ProgramBaseName();

// The year of the file's last change, such as "2010"; empty when there is no normal
// file of that name (a relative name is looked up in the current folder).
std::string FileYear(const std::string &fileName);

// The year of the running program file: looked up in the current folder first, as the
// program is normally started from there, then in the program's own folder.
std::string ProgramFileYear();

} // namespace quorvel
