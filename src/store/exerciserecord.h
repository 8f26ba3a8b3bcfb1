#pragma once
// One exercise as the store file keeps it: a 315-byte little-endian record with the
// code, the constraint list as canonical texts each followed by a comma, A and B, and
// the title. The layout is fixed so that store files move between machines.

#include "model/problem.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace quorvel {

inline constexpr std::size_t ExerciseRecordSize = 315;
inline constexpr std::size_t MaxConstraintListLength = 255;
inline constexpr std::size_t MaxTitleLength = 40;

struct ExerciseRecord {
    std::uint16_t code = 0;
    std::string constraintList;   // Windows-1252, at most MaxConstraintListLength
    Objective objective;
    std::string title;            // Windows-1252, at most MaxTitleLength
};

// The 315 bytes of a record. Texts longer than their field are cut; the bytes after
// a text's length are zeros.
std::string EncodeExerciseRecord(const ExerciseRecord &record);

// Reads a record from the first ExerciseRecordSize bytes at `bytes`. A length byte
// larger than its field (a damaged file) is taken as the field's capacity.
ExerciseRecord DecodeExerciseRecord(const char *bytes);

// Whether the record at `bytes` is whole as the program writes it: its title's length
// byte within the title field (a larger one is a damaged record).
bool ExerciseRecordIntact(const char *bytes);

// The constraint list of a record for the constraints of `state`: every canonical
// text followed by a comma, cut to MaxConstraintListLength characters.
std::string BuildConstraintList(const ProblemState &state);

// A title as the dialog shows it: control characters (a line end or a tab that another
// program put into the file) as blanks.
std::string TitleShown(const std::string &title);
// A title for one line of command-line output: control characters escaped as \n, \t,
// \r or \xNN, so that a title can never start a line of its own.
std::string TitleEscaped(const std::string &title);

// Whether the whole constraint list of `state` fits a record, uncut.
bool ConstraintListFits(const ProblemState &state);

// Puts the constraints and the objective of a record into the problem. Each piece of
// the list up to a comma is parsed as a constraint; a piece that does not parse (an
// empty list, or a last text cut short when the list was cut at 255 characters) or
// holds a number no typed constraint could have left there (see IsStoredNumberInRange)
// is left out, and at most MaxConstraints are taken.
void ApplyExercise(ProblemState &state, const ExerciseRecord &record);

} // namespace quorvel
