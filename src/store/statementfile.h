#pragma once
// The statement of an exercise lives in "Prbls/<code>.enu" and its solved report in
// "Prbls/<code>.prb", both beside the store file. The statement file is the text of the
// statement field in Windows-1252 with CR LF line ends and one CR LF after the last
// line, so loading and saving an unchanged statement leaves the file unchanged. A file
// written by an editor in UTF-8 is read as UTF-8.

#include "store/exercisestore.h"
#include "store/storefile.h"

#include <cstdint>
#include <string>

namespace quorvel {

inline constexpr const char *StatementFolder = "Prbls";
// The statement field holds at most this many characters (CR LF counting as two).
inline constexpr std::size_t MaxStatementLength = 32767;
// A statement file larger than this is not read: far more than the field holds even in
// UTF-8 with lone line ends.
inline constexpr std::size_t MaxStatementFileBytes = 1 << 20;

// The English words; the program shows CoreText(TextId::<the same name>), in its language.
inline constexpr const char *StatementSavedCaption = "Statement saved";
inline constexpr const char *StatementNotSavedCaption = "Statement not saved";
inline constexpr const char *StatementNotLoadedCaption = "Statement not loaded";
inline constexpr const char *StatementCutCaption = "Statement cut";
inline constexpr const char *StatementCharactersCaption = "Statement characters replaced";
inline constexpr const char *StatementKeptText =
    "The file holds more than the statement field shows, and the statement was not changed: the file is left as "
    "it is.";

// "Prbls/12.enu" and "Prbls/12.prb" (with the platform's separator).
std::string StatementFileName(std::uint16_t code);
std::string ReportFileName(std::uint16_t code);

// Appends the statement as its file keeps it: the text, at most MaxStatementLength
// characters, and one CR LF; nothing for an empty statement.
void WriteStatementText(std::string &out, const std::string &statementText);

// Writes the statement file, creating the folder "Prbls" when it is missing. The
// message is "Statement saved" with the file name, or why it was not saved.
StoreResult SaveStatement(const std::string &path, const std::string &statementText);

// Reads a statement file into `statementText`: a file that is valid UTF-8 and holds
// other than ASCII characters is read as UTF-8, any other as Windows-1252; line ends
// become CR LF, the final CR LF is dropped and a text longer than MaxStatementLength is
// cut with a message saying so (StatementCutCaption), as are characters Windows-1252
// cannot hold (StatementCharactersCaption; they show as "?"). Not ok without a message
// when there is no such file.
StoreResult LoadStatement(const std::string &path, std::string &statementText);

// Whether a loaded statement is only part of its file (cut, or characters replaced),
// by the message LoadStatement gave.
bool StatementLoadedInPart(const StoreResult &loaded);

// The code and title that name and head the statement and report of the exercise on
// screen: the code in edit 15, which is the code its record is saved with, and the
// title on screen. A code that is not a whole number from 0 to 65535 is refused with
// the "Incorrect code" message.
struct ExerciseFilesIdentity {
    std::uint16_t code = 0;
    std::string title;
};
StoreResult IdentifyExerciseFiles(const std::string &codeText, const std::string &screenTitle,
                                  ExerciseFilesIdentity &identity);

} // namespace quorvel
