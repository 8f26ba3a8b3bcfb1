#pragma once
// The program's readers and the path of a Solve as the fuzzers drive them, one entry a
// kind of input. Each entry checks what must hold for every input (no crash, no Inf or
// NaN in any text, round trips where the format promises them) and ends the process
// with a message when it does not, so that libFuzzer, the sanitizers and the corpus
// test all see a failure the same way.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quorvel::fuzz {

using Bytes = std::span<const std::uint8_t>;

// Lines: A, B, then up to ten typed constraints, each through the typed-constraint
// gate, the parser and the canonical text; then Solve, the result list and the report.
void SolveEntry(Bytes data);
// A number text: reading, formatting at every digit count; the first eight bytes also
// as a double.
void NumbersEntry(Bytes data);
// A "Tools.rel" file: read, written as text, read back to the same entries.
void ToolsEntry(Bytes data);
// A statement file: loaded, saved, loaded again to the same text.
void StatementEntry(Bytes data);
// An exercise store: opened, listed, every record read and applied, written back to a
// scratch store and read again; records the format can hold come back byte for byte.
void StoreEntry(Bytes data);

// An exercise file (first byte even) or a store (odd) to merge: read and checked whole
// (refused with its name, or every exercise one the dialog could make), merged into a
// store of one record (every code once, statements beside), merged again to no change.
void ExchangeEntry(Bytes data);

// The entry of a corpus folder name ("solve", "numbers", ...); nullptr for another name.
using Entry = void (*)(Bytes);
Entry EntryNamed(std::string_view name);

} // namespace quorvel::fuzz
