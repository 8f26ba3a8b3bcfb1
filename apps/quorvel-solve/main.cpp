// quorvel-solve: solves, prints and reads the store with the core alone, loading no Qt
// library. A plot file and the exercise files need Qt; quorvel-solve-full, beside this
// program (or in the installed libexec folder), has them, and a command line that asks
// for them is handed to it whole.

#include "solvecli.h"

#include "language/coretexts.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <unistd.h>

namespace {

constexpr const char *FullProgram = "quorvel-solve-full";

// Where the full program is: beside this one in the build, in the libexec folder once
// installed.
std::filesystem::path FullProgramPath()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = error ? std::filesystem::path(".") : self.parent_path();
    const std::filesystem::path beside = folder / FullProgram;
    if (std::filesystem::exists(beside, error))
        return beside;
    return folder / QUORVEL_BIN_TO_LIBEXEC / FullProgram;
}

int RunFullProgram(char **argv)
{
    const std::string path = FullProgramPath().string();
    argv[0] = const_cast<char *>(path.c_str());
    ::execv(path.c_str(), argv);
    using quorvel::TextId;
    std::cerr << "quorvel-solve: "
              << quorvel::FillText(quorvel::CoreTextUtf8(TextId::CliCannotStartFull), {path, std::strerror(errno)}) << '\n';
    return quorvel::ExitPlotNotWritten;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    quorvel::CommandLineParts parts;
    parts.handOver = [argv] { return RunFullProgram(argv); };
    return quorvel::RunSolveCommandLine(arguments, std::cout, std::cerr, parts);
}
