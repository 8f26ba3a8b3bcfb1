// Writes a generated exercise store for scripts/bench-processes.sh:
// make_store FILE COUNT.

#include "benchstore.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_store FILE COUNT\n");
        return 64;
    }
    return quorvel::bench::WriteGeneratedStore(argv[1], std::strtoull(argv[2], nullptr, 10)) ? 0 : 1;
}
