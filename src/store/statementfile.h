#pragma once
// The statement of an exercise lives in "Prbls/<code>.enu" and its solved report in
// "Prbls/<code>.prb", both beside the store file. The statement file is the text of the
// statement field with CR LF line ends and one CR LF after the last line, so loading
// and saving an unchanged statement leaves the file unchanged.

#include "store/exercisestore.h"
#include "store/storefile.h"

#include <cstdint>
#include <string>

namespace quorvel {

inline constexpr const char *StatementFolder = "Prbls";
// The statement field holds at most this many characters (CR LF counting as two).
inline constexpr std::size_t MaxStatementLength = 1023;

inline constexpr const char *StatementSavedCaption = "Statement saved";
inline constexpr const char *StatementNotSavedCaption = "Statement not saved";
inline constexpr const char *StatementNotLoadedCaption = "Statement not loaded";
inline constexpr const char *StatementCutCaption = "Statement cut";

// "Prbls/12.enu" and "Prbls/12.prb" (with the platform's separator).
std::string StatementFileName(std::uint16_t code);
std::string ReportFileName(std::uint16_t code);

// Appends the statement as its file keeps it: the text, at most MaxStatementLength
// characters, and one CR LF; nothing for an empty statement.
void WriteStatementText(std::string &out, const std::string &statementText);

// Writes the statement file, creating the folder "Prbls" when it is missing. The
// message is "Statement saved" with the file name, or why it was not saved.
StoreResult SaveStatement(const std::string &path, const std::string &statementText);

// Reads a statement file into `statementText`: line ends become CR LF, the final CR LF
// is dropped and a text longer than MaxStatementLength is cut with a message saying so.
// Not ok without a message when there is no such file.
StoreResult LoadStatement(const std::string &path, std::string &statementText);

// The code and title that name and head the statement and report of the exercise on
// screen. A stored exercise (currentRecord != 0) is the record it was loaded from or
// saved to; any other is named by the code typed in edit 15 and titled by the title
// on screen, so it never writes over the files of another exercise.
struct ExerciseFilesIdentity {
    std::uint16_t code = 0;
    std::string title;
};
StoreResult IdentifyExerciseFiles(const ExerciseStore &store, int currentRecord, const std::string &codeText,
                                  const std::string &screenTitle, ExerciseFilesIdentity &identity);

} // namespace quorvel
