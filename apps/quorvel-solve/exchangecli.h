#pragma once
// The exercise-file options of the command-line solver: export a stored record as an
// exercise file, and import exercise files, folders of them and other stores. They
// read and write JSON through QtCore, so only quorvel-solve-full has them linked in.

#include <iosfwd>
#include <string>
#include <vector>

namespace quorvel {

// Writes record `recordText` of the store, with its statement, as an exercise file.
// Returns the exit code.
int ExportStoreRecord(const std::string &storeFile, const std::string &recordText, const std::string &exerciseFile,
                      std::ostream &out, std::ostream &err);

// Adds the exercises of the given exercise files, folders of them (every ".quorvel"
// file inside) and stores (".exc") to the store, under free codes, with their
// statements. Every file is read first: one that is refused adds nothing at all.
// Prints what was added. Returns the exit code.
int ImportIntoStore(const std::string &storeFile, const std::vector<std::string> &sources, std::ostream &out,
                    std::ostream &err);

} // namespace quorvel
