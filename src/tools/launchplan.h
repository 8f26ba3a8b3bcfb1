#pragma once
// What choosing a Tools entry (or "&Info") starts, worked out without touching the
// desktop: the decision is a pure function, so it can be checked without starting
// anything. Nothing here goes through a shell; a command text is cut into words by
// SplitCommandLine only.

#include "toolsfile.h"

#include <string>
#include <vector>

namespace quorvel {

// Words of a command text: blanks and tabs separate words; a double-quoted stretch
// keeps its blanks inside one word and the quotes themselves are dropped; "" inside a
// quoted stretch gives one literal quote. No other character is special: $ ; | & < >
// ` * ~ ( ) and backslashes are ordinary characters of a word.
std::vector<std::string> SplitCommandLine(const std::string &text);

enum class LaunchKind {
    Nothing,      // the text names nothing (empty or blanks only)
    StartProgram, // a text holding ".exe": started as a program with its arguments
    OpenFile,     // anything else: an executable file is started, other files opened
};

struct LaunchPlan {
    LaunchKind kind = LaunchKind::Nothing;
    std::string file;                    // the program, or the file to open
    std::vector<std::string> arguments;  // arguments of the program
    std::string commandText;             // the whole text as the entry gives it
};

// The command text of an entry: the target behind its folder ("folder/target"), or the
// target alone when the folder is empty.
std::string ToolCommandText(const ToolEntry &entry);

// The launch of a folder and a target. A text that holds ".exe" (these four lower-case
// characters) is started as a program; any other text names a file to open, and the
// words after the first are its parameters. The folder is joined to the first word of
// the target only, so blanks in the folder never cut the file name.
LaunchPlan PlanLaunch(const std::string &folder, const std::string &target);

// RunToolEntry's launch, and OpenDocument's launch of a text without a folder.
LaunchPlan PlanToolEntry(const ToolEntry &entry);
LaunchPlan PlanOpenDocument(const std::string &text);

} // namespace quorvel
