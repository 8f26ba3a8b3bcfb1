#pragma once
// Reading the program's files (the exercise store, statements, Tools.rel): only a
// regular file is read (symbolic links are followed), and never more than its format
// can hold, so a FIFO given as a file does not hang the program and a device such as
// /dev/zero is not read until memory runs out.

#include <cstddef>
#include <string>

namespace quorvel {

enum class RegularReadStatus {
    Absent,   // no file of that name
    Read,
    Failed,   // it exists but cannot be read, is no regular file or is too large
};

// Reads the whole of a regular file of at most `limit` bytes into `bytes`. Failed, with
// `reason` (a sentence the user can read), for anything else.
RegularReadStatus ReadRegularFile(const std::string &path, std::size_t limit, std::string &bytes,
                                  std::string &reason);

// The same checks, then only the size of the file and, when `length` is not 0, the
// bytes from `offset` on (fewer at the end of the file) with one read: for files of
// fixed-size records, one of which is wanted.
RegularReadStatus ReadRegularFilePart(const std::string &path, std::size_t limit, std::size_t offset,
                                      std::size_t length, std::string &bytes, std::size_t &size, std::string &reason);

} // namespace quorvel
