#pragma once
// Every file the program writes goes through WriteWholeFile, so that every file is
// written by the same rules:
// - a symbolic link is followed: its target gets the new content, the link stays; a
//   link whose target does not exist is refused (nothing is created elsewhere), and in
//   a folder that anyone may write and that has the sticky bit a link is followed only
//   when it belongs to the user or to the folder's owner (the system's rule);
// - a path that exists and is not a regular file (a device, a FIFO, a link to an open
//   descriptor such as "/dev/stdout") is written into through the system, never
//   replaced by a regular file; it is opened without waiting, so a FIFO that no program
//   reads is refused at once ("No program is reading <path>");
// - a missing folder is refused ("the folder ... does not exist") unless the writer
//   makes its own folder (the statements' "Prbls");
// - a regular file is replaced through a temporary file beside it and a rename, so a
//   crash or a full disk leaves the old or the new content whole, when the folder lets
//   the user create files and the new file can keep the old one's owner, group and
//   permission bits; otherwise (a shared class folder the user may not write, a file of
//   another user, a file with several hard links, a file reached through /proc) it is
//   written in place, which is all the user's rights allow. A failed in-place write
//   puts the old content back when it can.
// Failures come back as a reason the user can read; nothing ends the program.

#include <string>
#include <sys/types.h>

namespace quorvel {

enum class WriteMethod {
    Create,    // no file yet: a temporary file is renamed into place
    Replace,   // temporary file and rename over the old file
    InPlace,   // the old file is emptied and written
    Into,      // not a regular file (a device, a FIFO): written into as it is
    Refuse,    // a folder: nothing can be written
};

// What the writer looks at to choose how a path is written.
struct FileFacts {
    bool exists = false;
    bool regular = false;
    bool folder = false;
    bool folderWritable = false;   // the user may create and rename files in its folder
    uid_t owner = 0;
    nlink_t links = 1;
    uid_t user = 0;                // the effective user writing
};

WriteMethod ChooseWriteMethod(const FileFacts &facts);

// The path that a write of `path` changes: symbolic links are followed to their
// final target. Empty, with `reason` set, for a loop of links or a link in a shared
// sticky folder that the rule above does not let the user follow. `throughSystem` tells
// that a link of /proc was followed (it names an open descriptor, not a path).
std::string ResolveWritePath(const std::string &path, std::string &reason);
std::string ResolveWritePath(const std::string &path, std::string &reason, bool &throughSystem);

// Writes `bytes` as the whole new content of `path` (UTF-8) by the rules above. With
// `createFolder`, a missing parent folder is created first. False with `reason` (a
// readable sentence such as "Permission denied") when nothing or not everything was
// written.
bool WriteWholeFile(const std::string &path, const std::string &bytes, bool createFolder, std::string &reason);

// The same, except that the name "-" means standard output (for command-line options
// that name an output file).
bool WriteWholeFileOrStandardOutput(const std::string &path, const std::string &bytes, std::string &reason);

// The marker in the name of every temporary file the writer makes: the file's name,
// the marker, the id of the writing process, "-" and six letters or digits
// ("Quorvel.exc.quorvel-tmp-4711-a1B2c3"). No user names a file so.
inline constexpr const char *TemporaryMarker = ".quorvel-tmp-";

// Whether `name` (a file name without folder) is such a temporary file's name.
bool IsTemporaryName(const std::string &name);

// A write killed between creating its temporary file and renaming it leaves that file
// behind. Removes, in `folder`, the regular files whose name is a temporary file's name
// (of `fileName` alone when it is not empty) and whose writing process has ended;
// returns how many went. No other file is ever removed: a user's backups
// ("Quorvel.exc.backup") and the temporary files of a running write stay.
int RemoveLeftoverTemporaries(const std::string &folder, const std::string &fileName = {});

// Whether the process `pid` has certainly ended (the system knows no such process).
bool ProcessEnded(pid_t pid);

// The same for the temporary files of `path` in its folder.
int RemoveLeftoverCopies(const std::string &path);

// How the last WriteWholeFile of this thread wrote its file; tests look at it.
WriteMethod LastWriteMethod();

// Fault injection for tests: every write, flush, truncation, rename and close that a
// WriteWholeFile of this thread makes counts as one operation; with `failAt` n > 0 the
// n-th operation from now fails with `error` (ENOSPC: a full disk) as if the system had
// refused it. 0 turns injection off. WriteOperationCount tells how many operations ran
// since the last call of InjectWriteFault, so a test can fail each one in turn.
void InjectWriteFault(int failAt, int error);
int WriteOperationCount();

} // namespace quorvel
