// One libFuzzer program per entry; QUORVEL_FUZZ_ENTRY names it ("solve", "store", ...).

#include "entries.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const quorvel::fuzz::Entry entry = quorvel::fuzz::EntryNamed(QUORVEL_FUZZ_ENTRY);
    entry({data, size});
    return 0;
}
