#pragma once
// Whole-file reads for the store, statement and report files; writes go through the
// program's one file writer (files/filewriter.h). Failures come back as a reason the
// user can read, never as a program end.

#include <string>

namespace quorvel {

// What a store operation tells the user: a message box caption and text in
// Windows-1252; no message when the caption is empty. `ok` says whether the operation
// did its work (a message may come with success too, e.g. "Case saved").
struct StoreResult {
    bool ok = true;
    std::string caption;
    std::string text;
    // Another program changed the store since the exercise on screen was read: the
    // title list no longer matches the file and is to be read again.
    bool storeChanged = false;
};

StoreResult Failure(const std::string &caption, const std::string &text);
StoreResult Success(const std::string &caption = {}, const std::string &text = {});

enum class FileReadStatus {
    Absent,   // no file of that name
    Read,
    Failed,   // it exists but cannot be read: `reason` says why
};

// The most bytes a store file may hold: 65,535 records and a record's worth more.
inline constexpr std::size_t MaxStoreFileBytes = 65535 * 315 + 314;

// Paths are UTF-8; contents are bytes. Only a regular file (links followed) of at most
// `limit` bytes is read; a FIFO, a device, a folder or a larger file fail with a reason.
FileReadStatus ReadWholeFile(const std::string &path, std::string &bytes, std::string &reason,
                             std::size_t limit = MaxStoreFileBytes);

// A file named relative to the folder of `anchorFile`: "Prbls/12.enu" beside
// "Quorvel.exc" stays "Prbls/12.enu", beside "/data/Quorvel.exc" it is
// "/data/Prbls/12.enu".
std::string FileBesides(const std::string &anchorFile, const std::string &relativeName);

// A file name as messages show it, in Windows-1252.
std::string DisplayFileName(const std::string &path);

// A file name and a reason as one message text: the name, a line break, the reason,
// in Windows-1252.
std::string FileProblemText(const std::string &path, const std::string &reason);

} // namespace quorvel
