/*
 * Builds store results and wraps file reading, path joining and message texts for the store code.
 * ReadWholeFile maps the regular-file reader's status onto FileReadStatus. The message helpers
 * turn UTF-8 paths and reasons into Windows-1252 message text.
 */
#include "store/storefile.h"

#include "files/filereader.h"
#include "format/textcodec.h"

#include <filesystem>

namespace quorvel {

StoreResult Failure(const std::string &caption, const std::string &text)
{
    // storeChanged is always false from these helpers; a caller that sees the store changed sets
    // it itself.
    return {false, caption, text, false};
}

StoreResult Success(const std::string &caption, const std::string &text)
{
    return {true, caption, text, false};
}

FileReadStatus ReadWholeFile(const std::string &path, std::string &bytes, std::string &reason, std::size_t limit)
{
    // ReadRegularFile fills bytes or reason; the Read case leaves the switch so the final return
    // reports it.
    switch (ReadRegularFile(path, limit, bytes, reason)) {
    case RegularReadStatus::Absent:
        return FileReadStatus::Absent;
    case RegularReadStatus::Failed:
        return FileReadStatus::Failed;
    case RegularReadStatus::Read:
        break;
    }
    return FileReadStatus::Read;
}

std::string FileBesides(const std::string &anchorFile, const std::string &relativeName)
{
    const std::filesystem::path folder = std::filesystem::path(anchorFile).parent_path();
    // A bare name such as "Quorvel.exc" has an empty parent path, so relativeName comes back
    // unchanged instead of being prefixed.
    if (folder.empty())
        return relativeName;
    return (folder / relativeName).string();
}

std::string DisplayFileName(const std::string &path)
{
    return Utf8ToWindows1252(path);
}

std::string FileProblemText(const std::string &path, const std::string &reason)
{
    // The name and the reason are joined with CR LF, the line break of message texts.
    return DisplayFileName(path) + "\r\n" + Utf8ToWindows1252(reason);
}

} // namespace quorvel
