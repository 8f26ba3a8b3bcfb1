// Compares the number texts of the formatter with those of the former exact-print
// formatter on many values of every family (millions; the tests compare a few hundred
// thousand). Usage: format_check [values per family, default 1000000] [seed].
// Prints the count per family and every difference; exit status 1 when any text
// differs.

#include "referenceformat.h"

#include "format/numberformat.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace quorvel;
using reference::SampleFamily;

int main(int argc, char **argv)
{
    const std::size_t perFamily = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20240611;
    constexpr std::size_t Chunk = 1 << 20;
    std::size_t total = 0;
    std::size_t differences = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int f = 0; f <= static_cast<int>(SampleFamily::Limits); ++f) {
        const auto family = static_cast<SampleFamily>(f);
        std::size_t done = 0;
        for (std::uint64_t chunk = 0; done < perFamily; ++chunk) {
            const std::size_t count = std::min(Chunk, perFamily - done);
            const auto values = reference::SampleValues(family, count, seed * 1000003 + chunk);
            for (std::size_t i = 0; i < values.size(); ++i) {
                const double v = values[i];
                const int anyDigits = static_cast<int>(i % 14) + 1;
                const int anyRoundedDigits = static_cast<int>(i % 13) + 2;
                const auto compare = [&](const std::string &fast, const std::string &slow, const char *what, int n) {
                    if (fast != slow && ++differences <= 50)
                        std::printf("DIFFERENT %s(%.17g, %d): \"%s\", reference \"%s\"\n", what, v, n, fast.c_str(),
                                    slow.c_str());
                };
                compare(FormatReal(v, 3), reference::FormatReal(v, 3), "FormatReal", 3);
                compare(FormatReal(v, 6), reference::FormatReal(v, 6), "FormatReal", 6);
                compare(FormatReal(v, anyDigits), reference::FormatReal(v, anyDigits), "FormatReal", anyDigits);
                compare(FormatRealRounded(v, 6), reference::FormatRealRounded(v, 6), "FormatRealRounded", 6);
                compare(FormatRealRounded(v, anyRoundedDigits), reference::FormatRealRounded(v, anyRoundedDigits),
                        "FormatRealRounded", anyRoundedDigits);
            }
            done += count;
        }
        total += done;
        std::printf("%-16s %zu values\n", reference::SampleFamilyName(family), done);
        std::fflush(stdout);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("format_check: %zu values, 5 texts each, %zu different (%.0f s)\n", total, differences, seconds);
    return differences == 0 ? 0 : 1;
}
