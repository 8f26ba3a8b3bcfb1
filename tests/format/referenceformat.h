#pragma once
// The number texts written the slow, plain way: the 15-digit form is read off glibc's
// exact printing of the double, and the texts are assembled from strings. It is the
// yardstick the fast formatter of format/numberformat.h is checked against, value by
// value, in the tests and in bench/format_check.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvel::reference {

std::string FormatReal(double value, int digits);
std::string FormatRealRounded(double value, int digits);

// Families of values on which the two formatters are compared. Each is drawn from a
// 64-bit Mersenne Twister with the given seed, so a run can be repeated exactly.
enum class SampleFamily {
    BitPatterns,        // every finite double is as likely as its bit pattern: all magnitudes
    ShortDecimals,      // what people type: a few digits over a power of ten, at every scale
    FifteenDigitTies,   // exactly halfway at the 15th digit (123456789012345.5 and tenfolds)
    SeventeenDigitFives,// a 17-digit decimal ending in 50 and the doubles either side of it
    PowersOfTen,        // 10^k and its neighbours, runs of nines just below, every k
    Limits,             // zero, subnormals, the largest double, the bounds of the fast paths
};

std::vector<double> SampleValues(SampleFamily family, std::size_t count, std::uint64_t seed);
const char *SampleFamilyName(SampleFamily family);

} // namespace quorvel::reference
