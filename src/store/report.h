#pragma once
// The report of a solved exercise: a text file with the title, the statement, the
// constraints, the objective, the vertices with their Z values, the maximum and the
// minimum, CR LF after every line, Windows-1252. The dialog and the command-line
// solver both write it from BuildReportText, so their reports are the same bytes.

#include "model/problem.h"
#include "solver/optimum.h"
#include "store/storefile.h"

#include <string>
#include <vector>

namespace quorvel {

// The English words; the program shows CoreText(TextId::<the same name>), in its language.
inline constexpr const char *ReportSavedCaption = "Exercise saved";
inline constexpr const char *ReportNotSavedCaption = "Report not saved";
inline constexpr const char *ProblemChangedText =
    "The constraints, A or B were changed after the last Solve. Press Solve again before saving the report.";

// The report of the problem as the last Solve left it. The objective line shows the
// objective of `state`, which must be the one the Z values were computed with.
std::string BuildReportText(const std::string &title, const std::string &statementText, const ProblemState &state);

// The report's lines of the maximum and the minimum, in the program's language, for
// whoever shows them without the rest of the report (their first word is translated, so
// they are not to be found in the report by their text).
std::vector<std::string> ReportOptimumLines(const ProblemState &state);

// Writes the report to `path`, creating its folder ("Prbls") when it is missing and
// `createFolder` is set (the dialog's report beside the store; a path the user names
// must have its folder already, as for every other output). The
// message is "Exercise saved" with the file name, or why it was not written (also
// when the constraints, A or B changed since the last Solve).
StoreResult WriteReport(const std::string &path, const std::string &title, const std::string &statementText,
                        const ProblemState &state, bool createFolder = true);

} // namespace quorvel
