#pragma once
// The command-line solver: the same exercise the dialog would build from the given
// constraints and objective, solved, with the result list on standard output.

#include <iosfwd>
#include <string>
#include <vector>

namespace quorvel {

// Exit codes.
constexpr int ExitSolved = 0;
constexpr int ExitConstraintRefused = 2;
constexpr int ExitSolveMessage = 3;
constexpr int ExitPlotNotWritten = 4;
constexpr int ExitStoreError = 5;
constexpr int ExitUsage = 64;

// `arguments` excludes the program name; texts are UTF-8.
int RunSolveCommandLine(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err);

} // namespace quorvel
