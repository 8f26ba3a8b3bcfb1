#include "store/statementfile.h"

#include "format/numberformat.h"

#include <filesystem>

namespace quorvel {

namespace {

std::string FolderFileName(std::uint16_t code, const char *extension)
{
    return std::string(StatementFolder) + static_cast<char>(std::filesystem::path::preferred_separator)
           + IntToText(code) + extension;
}

// CR LF for every line end, whether the file had CR LF, LF or CR alone.
std::string WithCrLfLineEnds(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace

std::string StatementFileName(std::uint16_t code)
{
    return FolderFileName(code, ".enu");
}

std::string ReportFileName(std::uint16_t code)
{
    return FolderFileName(code, ".prb");
}

void WriteStatementText(std::string &out, const std::string &statementText)
{
    const std::string text = statementText.substr(0, MaxStatementLength);
    if (!text.empty())
        out += text + "\r\n";
}

StoreResult SaveStatement(const std::string &path, const std::string &statementText)
{
    std::string bytes;
    WriteStatementText(bytes, statementText);
    std::string reason;
    if (!ReplaceWholeFile(path, bytes, true, reason))
        return Failure(StatementNotSavedCaption, FileProblemText(path, reason));
    return Success(StatementSavedCaption, DisplayFileName(path));
}

StoreResult LoadStatement(const std::string &path, std::string &statementText)
{
    std::string bytes;
    std::string reason;
    switch (ReadWholeFile(path, bytes, reason)) {
    case FileReadStatus::Absent:
        return Failure({}, {});
    case FileReadStatus::Failed:
        return Failure(StatementNotLoadedCaption, FileProblemText(path, reason));
    case FileReadStatus::Read:
        break;
    }
    // The statement field holds text up to a zero byte.
    bytes = WithCrLfLineEnds(bytes.substr(0, bytes.find('\0')));
    if (bytes.ends_with("\r\n"))
        bytes.resize(bytes.size() - 2);
    if (bytes.size() <= MaxStatementLength) {
        statementText = bytes;
        return Success();
    }
    const std::size_t length = bytes.size();
    std::size_t keep = MaxStatementLength;
    if (bytes[keep - 1] == '\r')   // never keep half a line end
        --keep;
    statementText = bytes.substr(0, keep);
    return Success(StatementCutCaption,
                   FileProblemText(path, "The statement has " + IntToText(static_cast<std::int64_t>(length))
                                             + " characters; only its first " + IntToText(static_cast<std::int64_t>(keep))
                                             + " were loaded."));
}

StoreResult IdentifyExerciseFiles(const ExerciseStore &store, int currentRecord, const std::string &codeText,
                                  const std::string &screenTitle, ExerciseFilesIdentity &identity)
{
    if (currentRecord != 0) {
        identity.code = store.recordBuffer.code;
        identity.title = store.recordBuffer.title;
        return Success();
    }
    std::uint16_t code = 0;
    const StoreResult read = ReadCodeText(codeText, code);
    if (!read.ok)
        return read;
    identity.code = code;
    identity.title = screenTitle;
    return Success();
}

} // namespace quorvel
