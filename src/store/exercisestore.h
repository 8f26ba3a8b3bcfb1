#pragma once
// The exercise store: the file "Quorvel.exc" of 315-byte records, the titles it
// offers, and the reading, saving and deleting of records. No file stays open between
// calls; every change replaces the whole file through a temporary file, so the store
// on disk is always the old one or the new one. A file that cannot be read or written
// is reported to the user with its name and the reason; nothing on screen is lost.

#include "model/problem.h"
#include "store/exerciserecord.h"
#include "store/storefile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

inline constexpr const char *StoreFileName = "Quorvel.exc";
inline constexpr std::size_t MaxStoreRecords = 65535;

inline constexpr const char *CaseSavedCaption = "Case saved";
inline constexpr const char *StoreNotReadCaption = "Exercise store not read";
inline constexpr const char *IncompleteStoreCaption = "Incomplete exercise store";
inline constexpr const char *ExerciseNotSavedCaption = "Exercise not saved";
inline constexpr const char *ExerciseNotEliminatedCaption = "Exercise not eliminated";
inline constexpr const char *IncorrectCodeCaption = "Incorrect code";
inline constexpr const char *IncorrectCodeText = "The code of an exercise is a whole number from 0 to 65535.";

struct ExerciseStore {
    std::uint16_t recordCount = 0;   // whole records in the file
    std::uint16_t highestCode = 0;   // highest code met by the last title list or save
    ExerciseRecord recordBuffer;     // the record most recently read or written
    std::uint16_t currentCode = 0;   // the code of the last save
    std::string fileName = StoreFileName;   // UTF-8; its folder holds "Prbls"
};

// Counts the whole records of the file; an absent file is an empty store.
StoreResult OpenStore(ExerciseStore &store);

// The titles of all records in file order. Recomputes highestCode and leaves the last
// record in recordBuffer. Bytes after the last whole record are reported and left out.
StoreResult FillTitleList(ExerciseStore &store, std::vector<std::string> &titles);

// Reads record n (1-based) into recordBuffer. Not ok without a message when the store
// is empty or has no record n.
StoreResult ReadExercise(ExerciseStore &store, std::uint16_t n);

// Stores the problem on screen with `exerciseTitle` and store.currentCode as record n,
// or as a new record after the last one when n is 0 (n then names it). On success
// recordBuffer holds the record and the message is "Case saved"; on failure the file,
// the state and n are as they were. Creates the store file when it does not exist.
StoreResult WriteExercise(ExerciseStore &store, const ProblemState &state, const std::string &exerciseTitle,
                          std::uint16_t &n);

// Removes record n; later records move up by one. On success `titles` is the new title
// list (empty after the only record went) and highestCode follows the records left.
StoreResult DeleteExercise(ExerciseStore &store, std::uint16_t n, std::vector<std::string> &titles);

// The code typed for an exercise: an unreadable text is code 0; a whole number
// outside 0..65535 is refused with a message.
StoreResult ReadCodeText(const std::string &text, std::uint16_t &code);

} // namespace quorvel
