#pragma once
// A broken promise found while fuzzing: the message, then the process ends, as a
// sanitizer report would end it.

namespace quorvel::fuzz {

[[noreturn]] void Fail(const char *what, const char *file, int line);

} // namespace quorvel::fuzz

#define QUORVEL_FUZZ_CHECK(condition)                                                                                  \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            ::quorvel::fuzz::Fail(#condition, __FILE__, __LINE__);                                                     \
    } while (false)
