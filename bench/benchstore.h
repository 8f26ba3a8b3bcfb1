#pragma once
// A generated exercise store for the benchmarks: `count` records with codes 1..count,
// titles "Exercise 1" ... and a few constraints each, written to `path`.

#include <cstddef>
#include <string>

namespace quorvel::bench {

bool WriteGeneratedStore(const std::string &path, std::size_t count);

} // namespace quorvel::bench
