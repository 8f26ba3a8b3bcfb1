#include "solver/exactrows.h"

#include "format/numberformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace quorvel {

namespace {

// Half a unit in the last place, relative: the largest error of one rounding.
constexpr Real Unit = std::numeric_limits<Real>::epsilon() / 2;
// An absolute allowance for products that fall below the normal doubles.
constexpr Real TinyAllowance = 1e-290;

constexpr std::int64_t DoubleLimit = std::int64_t{1} << 26;
constexpr std::int64_t WideLimit = std::int64_t{1} << 40;
constexpr Wide ExactDoubleLimit = Wide{1} << 53;

int Sign(Wide value)
{
    return (value > 0) - (value < 0);
}

int Sign(Real value)
{
    return (value > 0) - (value < 0);
}

int Sign(const mpz_class &value)
{
    return sgn(value);
}

Wide Abs(Wide value)
{
    return value < 0 ? -value : value;
}

// Reads the digits of a number text as FormatReal or to_chars write it: an optional
// sign, digits with an optional point, an optional exponent ("E" or "e").
bool ReadDecimalText(const char *text, const char *end, Decimal &out)
{
    bool negative = false;
    if (text < end && (*text == '-' || *text == '+')) {
        negative = *text == '-';
        ++text;
    }
    std::uint64_t digits = 0;
    int count = 0;
    int scale = 0;
    bool fraction = false;
    for (; text < end; ++text) {
        const char c = *text;
        if (c == '.') {
            fraction = true;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        if (digits == 0 && c == '0') {
            if (fraction)
                --scale;
            continue;
        }
        if (++count > 18)
            return false;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        if (fraction)
            --scale;
    }
    int exponent = 0;
    if (text < end && (*text == 'E' || *text == 'e')) {
        ++text;
        const auto [ptr, ec] = std::from_chars(text + (text < end && *text == '+' ? 1 : 0), end, exponent);
        if (ec != std::errc() || ptr != end)
            return false;
    } else if (text != end) {
        return false;
    }
    // Trailing zeros go into the power, so that the whole numbers stay small.
    while (digits != 0 && digits % 10 == 0) {
        digits /= 10;
        ++scale;
    }
    out.mantissa = negative ? -static_cast<std::int64_t>(digits) : static_cast<std::int64_t>(digits);
    out.exponent = digits == 0 ? 0 : scale + exponent;
    return true;
}

std::int64_t PowerOf10(int n)
{
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// m * 10^shift when it fits below 2^62 (shift >= 0 unless m is 0).
bool Scaled(std::int64_t m, int shift, std::int64_t &out)
{
    constexpr std::int64_t limit = std::int64_t{1} << 62;
    out = 0;
    if (m == 0)
        return true;
    if (shift < 0 || shift > 18)
        return false;
    const std::int64_t p = PowerOf10(shift);
    const std::int64_t magnitude = m < 0 ? -m : m;
    if (magnitude > limit / p)
        return false;
    out = m * p;
    return true;
}

// The double nearest m * 10^e.
Real DecimalValue(const Decimal &d)
{
    char text[48];
    const int length = std::snprintf(text, sizeof text, "%llde%d", static_cast<long long>(d.mantissa), d.exponent);
    Real value = 0;
    std::from_chars(text, text + length, value);
    return value;
}

mpz_class PowerOf10Big(int n)
{
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(n));
    return p;
}

mpz_class Integer(std::int64_t value)
{
    mpz_class z;
    mpz_set_si(z.get_mpz_t(), static_cast<long>(value));
    return z;
}

} // namespace

std::array<mpz_class, 2> ObjectiveIntegers(const ExactObjectiveRow &objective)
{
    std::array<mpz_class, 2> out;
    ObjectiveIntegers(objective, out[0], out[1]);
    return out;
}

void ObjectiveIntegers(const ExactObjectiveRow &objective, mpz_class &a, mpz_class &b)
{
    if (!objective.large) {
        a = Integer(objective.a);
        b = Integer(objective.b);
        return;
    }
    const auto whole = [&objective](const Decimal &d) {
        return d.mantissa == 0 ? mpz_class(0) : mpz_class(Integer(d.mantissa) * PowerOf10Big(d.exponent - objective.exponent));
    };
    a = whole(objective.decimalA);
    b = whole(objective.decimalB);
}

namespace {

// The exact determinants of a crossing: d, dx, dy.
struct BigCrossing {
    mpz_class d;
    mpz_class dx;
    mpz_class dy;
};

// The exact determinants in 128 bits, when the crossing holds them.
struct WideCrossing {
    bool known = false;
    Wide d = 0;
    Wide dx = 0;
    Wide dy = 0;
};

WideCrossing WideDeterminants(const Crossing &crossing)
{
    if (crossing.homogeneous)
        return {true, static_cast<std::int64_t>(crossing.hd), static_cast<std::int64_t>(crossing.hdx),
                static_cast<std::int64_t>(crossing.hdy)};
    if (crossing.wide)
        return {true, crossing.d, crossing.dx, crossing.dy};
    return {};
}

BigCrossing BigDeterminants(const ExactRow &first, const ExactRow &second, const Crossing &crossing)
{
    if (const WideCrossing w = WideDeterminants(crossing); w.known)
        return {WideInteger(w.d), WideInteger(w.dx), WideInteger(w.dy)};
    const auto r = RowIntegers(first);
    const auto s = RowIntegers(second);
    return {r[0] * s[1] - s[0] * r[1], r[2] * s[1] - s[2] * r[1], r[0] * s[2] - s[0] * r[2]};
}

// The numerator of Z * 10^-exponent over d.
mpz_class BigZNumerator(const ExactObjectiveRow &objective, const BigCrossing &c)
{
    mpz_class a;
    mpz_class b;
    ObjectiveIntegers(objective, a, b);
    return a * c.dx + b * c.dy;
}

} // namespace

bool CanonicalDecimal(Real value, int digits, Decimal &out)
{
    if (!std::isfinite(value))
        return false;
    if (value == 0) {
        out = {};
        return true;
    }
    // Whole values are written with all their digits, and a double holds them exactly.
    if (std::fabs(value) < 1e18 && static_cast<Real>(static_cast<std::int64_t>(value)) == value) {
        out.mantissa = static_cast<std::int64_t>(value);
        out.exponent = 0;
        while (out.mantissa % 10 == 0) {
            out.mantissa /= 10;
            ++out.exponent;
        }
        return true;
    }
    char text[RealTextCapacity];
    const char *end = WriteReal(value, digits, text);
    return ReadDecimalText(text, end, out);
}

bool ShortestDecimal(Real value, Decimal &out)
{
    if (!std::isfinite(value))
        return false;
    char text[40];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() && ReadDecimalText(text, end, out);
}

namespace {

// |value| as a whole number up to 2^40, or -1 when it is not one.
Real WholeMagnitude(Real value)
{
    const Real magnitude = std::fabs(value);
    if (!(magnitude <= static_cast<Real>(WideLimit)) || static_cast<Real>(static_cast<std::int64_t>(value)) != value)
        return -1;
    return magnitude;
}

} // namespace

void MakeExactRow(const ConstraintRecord &constraint, ExactRow &row)
{
    // Whole numbers, the common case, are their own canonical numbers: the row is the
    // constraint itself.
    const Real wa = WholeMagnitude(constraint.coefX);
    const Real wb = WholeMagnitude(constraint.coefY);
    const Real wc = WholeMagnitude(constraint.rhs);
    if (wa >= 0 && wb >= 0 && wc >= 0 && (wa != 0 || wb != 0)) {
        const std::int64_t sign = constraint.relation == RelationLessEqual ? 1 : -1;
        row.valid = true;
        row.size = std::max({wa, wb, wc}) <= static_cast<Real>(DoubleLimit) ? RowSizeDouble : RowSizeWide;
        row.a = sign * static_cast<std::int64_t>(constraint.coefX);
        row.b = sign * static_cast<std::int64_t>(constraint.coefY);
        row.c = sign * static_cast<std::int64_t>(constraint.rhs);
        row.mantissa = {row.a, row.b, row.c};
        row.exponent = {0, 0, 0};
        const Real s = wa + wb;
        row.na = static_cast<Real>(row.a) / s;
        row.nb = static_cast<Real>(row.b) / s;
        row.nc = static_cast<Real>(row.c) / s;
        row.slack = 5 * Unit * std::fabs(row.nc) + TinyAllowance;
        return;
    }
    std::array<Decimal, 3> numbers;
    row.valid = CanonicalDecimal(constraint.coefX, 3, numbers[0]) && CanonicalDecimal(constraint.coefY, 3, numbers[1])
                && CanonicalDecimal(constraint.rhs, 6, numbers[2]) && (numbers[0].mantissa != 0 || numbers[1].mantissa != 0);
    if (!row.valid)
        return;
    const bool negate = constraint.relation != RelationLessEqual;
    int lowest = std::numeric_limits<int>::max();
    for (std::size_t k = 0; k < 3; ++k) {
        if (negate)
            numbers[k].mantissa = -numbers[k].mantissa;
        row.mantissa[k] = numbers[k].mantissa;
        row.exponent[k] = numbers[k].exponent;
        if (numbers[k].mantissa != 0)
            lowest = std::min(lowest, numbers[k].exponent);
    }
    std::array<std::int64_t, 3> whole{};
    bool fits = true;
    for (std::size_t k = 0; k < 3 && fits; ++k)
        fits = Scaled(numbers[k].mantissa, numbers[k].exponent - lowest, whole[k]);
    std::int64_t largest = 0;
    if (fits) {
        for (const std::int64_t v : whole)
            largest = std::max(largest, v < 0 ? -v : v);
    }
    if (fits && largest <= WideLimit) {
        row.size = largest <= DoubleLimit ? RowSizeDouble : RowSizeWide;
        row.a = whole[0];
        row.b = whole[1];
        row.c = whole[2];
        // Exact doubles: only the divisions round.
        const Real s = std::fabs(static_cast<Real>(row.a)) + std::fabs(static_cast<Real>(row.b));
        row.na = static_cast<Real>(row.a) / s;
        row.nb = static_cast<Real>(row.b) / s;
        row.nc = static_cast<Real>(row.c) / s;
    } else {
        row.size = RowSizeLarge;
        row.a = row.b = row.c = 0;
        // Each number rounded once, the sum and the divisions once more.
        const Real a = DecimalValue(numbers[0]);
        const Real b = DecimalValue(numbers[1]);
        const Real c = DecimalValue(numbers[2]);
        const Real s = std::fabs(a) + std::fabs(b);
        row.na = a / s;
        row.nb = b / s;
        row.nc = c / s;
    }
    row.slack = 5 * Unit * std::fabs(row.nc) + TinyAllowance;
}

ExactObjectiveRow MakeExactObjective(const Objective &objective)
{
    ExactObjectiveRow row;
    // Whole A and B are their own shortest texts.
    if (WholeMagnitude(objective.coefA) >= 0 && WholeMagnitude(objective.coefB) >= 0) {
        row.valid = true;
        row.a = static_cast<std::int64_t>(objective.coefA);
        row.b = static_cast<std::int64_t>(objective.coefB);
        row.decimalA = {row.a, 0};
        row.decimalB = {row.b, 0};
        return row;
    }
    if (!ShortestDecimal(objective.coefA, row.decimalA) || !ShortestDecimal(objective.coefB, row.decimalB))
        return row;
    row.valid = true;
    int lowest = 0;
    if (row.decimalA.mantissa != 0 && row.decimalB.mantissa != 0)
        lowest = std::min(row.decimalA.exponent, row.decimalB.exponent);
    else
        lowest = row.decimalA.mantissa != 0 ? row.decimalA.exponent : row.decimalB.exponent;
    row.exponent = lowest;
    const bool fits = Scaled(row.decimalA.mantissa, row.decimalA.exponent - lowest, row.a)
                      && Scaled(row.decimalB.mantissa, row.decimalB.exponent - lowest, row.b);
    row.large = !fits || std::llabs(row.a) > WideLimit || std::llabs(row.b) > WideLimit;
    return row;
}

QuickPoint QuickPointOf(const Crossing &crossing)
{
    if (!crossing.homogeneous)
        return {crossing.point.x, crossing.point.y, 1, CrossingErrorBound(crossing.point)};
    // dx, dy and d are exact; the row's numbers are within 2.01 units in the last place
    // of theirs and the test rounds three times: within 5.1 units of max(|dx|, |dy|)
    // (and of |nc d|, the row's slack times |d|). Changing all three signs is exact.
    const Real sign = crossing.hd > 0 ? 1 : -1;
    return {sign * crossing.hdx, sign * crossing.hdy, sign * crossing.hd,
            6 * Unit * std::max(std::fabs(crossing.hdx), std::fabs(crossing.hdy)) + TinyAllowance};
}

Real CrossingErrorBound(const VertexRecord &p)
{
    // With the crossing within 3.02 units in the last place of the exact one, the
    // normalised row's numbers within 2.01 units of theirs and three roundings in the
    // test, the test's value is within 8.1 units of max(|x|, |y|) (and 4.1 of |nc|,
    // the row's slack) of the exact one; 12 leaves room.
    return 12 * Unit * std::max(std::fabs(p.x), std::fabs(p.y)) + TinyAllowance;
}

std::array<mpz_class, 3> RowIntegers(const ExactRow &row)
{
    if (row.size != RowSizeLarge)
        return {Integer(row.a), Integer(row.b), Integer(row.c)};
    int lowest = std::numeric_limits<int>::max();
    for (std::size_t k = 0; k < 3; ++k) {
        if (row.mantissa[k] != 0)
            lowest = std::min(lowest, row.exponent[k]);
    }
    std::array<mpz_class, 3> out;
    for (std::size_t k = 0; k < 3; ++k)
        out[k] = row.mantissa[k] == 0 ? mpz_class(0) : Integer(row.mantissa[k]) * PowerOf10Big(row.exponent[k] - lowest);
    return out;
}

mpz_class WideInteger(Wide value)
{
    const bool negative = value < 0;
    auto magnitude = static_cast<unsigned __int128>(negative ? -value : value);
    mpz_class high;
    mpz_set_ui(high.get_mpz_t(), static_cast<unsigned long>(magnitude >> 64));
    mpz_class low;
    mpz_set_ui(low.get_mpz_t(), static_cast<unsigned long>(magnitude & ~std::uint64_t{0}));
    mpz_class z = (high << 64) + low;
    return negative ? mpz_class(-z) : z;
}

Real NearestDouble(const mpz_class &num, const mpz_class &den)
{
    if (num == 0)
        return 0;
    const bool negative = (sgn(num) < 0) != (sgn(den) < 0);
    const mpz_class n = abs(num);
    const mpz_class d = abs(den);
    // A quotient of 55 or 56 bits, then rounded to 53 with what remains as a sticky bit.
    const long shift = 55 - (static_cast<long>(mpz_sizeinbase(n.get_mpz_t(), 2)) -
                             static_cast<long>(mpz_sizeinbase(d.get_mpz_t(), 2)));
    mpz_class scaled = n;
    mpz_class divisor = d;
    if (shift > 0)
        scaled <<= static_cast<mp_bitcnt_t>(shift);
    else
        divisor <<= static_cast<mp_bitcnt_t>(-shift);
    mpz_class q;
    mpz_class r;
    mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), scaled.get_mpz_t(), divisor.get_mpz_t());
    const auto bits = static_cast<long>(mpz_sizeinbase(q.get_mpz_t(), 2));
    const long drop = bits - 53;
    mpz_class kept = q >> static_cast<mp_bitcnt_t>(drop);
    const mpz_class rest = q - (kept << static_cast<mp_bitcnt_t>(drop));
    const mpz_class half = mpz_class(1) << static_cast<mp_bitcnt_t>(drop - 1);
    if (rest > half || (rest == half && (r != 0 || mpz_odd_p(kept.get_mpz_t()))))
        ++kept;
    const Real value = std::ldexp(kept.get_d(), static_cast<int>(drop - shift));
    return negative ? -value : value;
}

bool CrossRows(const ExactRow &first, const ExactRow &second, Crossing &out)
{
    if (first.size == RowSizeDouble && second.size == RowSizeDouble) {
        // Products below 2^52 and their differences below 2^53: every value is exact,
        // and each quotient is rounded once, to the nearest double.
        const auto a1 = static_cast<Real>(first.a);
        const auto b1 = static_cast<Real>(first.b);
        const auto c1 = static_cast<Real>(first.c);
        const auto a2 = static_cast<Real>(second.a);
        const auto b2 = static_cast<Real>(second.b);
        const auto c2 = static_cast<Real>(second.c);
        const Real d = a1 * b2 - a2 * b1;
        if (d == 0)
            return false;
        out.hd = d;
        out.hdx = c1 * b2 - c2 * b1;
        out.hdy = a1 * c2 - a2 * c1;
        out.homogeneous = true;
        out.nearest = true;
        out.wide = false;
        return true;
    }
    if (first.size != RowSizeLarge && second.size != RowSizeLarge) {
        const Wide d = Wide{first.a} * second.b - Wide{second.a} * first.b;
        if (d == 0)
            return false;
        const Wide dx = Wide{first.c} * second.b - Wide{second.c} * first.b;
        const Wide dy = Wide{first.a} * second.c - Wide{second.a} * first.c;
        out.wide = true;
        out.d = d;
        out.dx = dx;
        out.dy = dy;
        if (Abs(d) < ExactDoubleLimit && Abs(dx) < ExactDoubleLimit && Abs(dy) < ExactDoubleLimit) {
            out.point = {static_cast<Real>(dx) / static_cast<Real>(d), static_cast<Real>(dy) / static_cast<Real>(d)};
            out.nearest = true;
        } else {
            out.point = {static_cast<Real>(dx) / static_cast<Real>(d), static_cast<Real>(dy) / static_cast<Real>(d)};
            out.nearest = false;
        }
        return true;
    }
    const auto r = RowIntegers(first);
    const auto s = RowIntegers(second);
    const mpz_class d = r[0] * s[1] - s[0] * r[1];
    if (d == 0)
        return false;
    out.wide = false;
    out.point = {NearestDouble(r[2] * s[1] - s[2] * r[1], d), NearestDouble(r[0] * s[2] - s[0] * r[2], d)};
    out.nearest = true;
    return true;
}

int ExactSideOfCrossing(const ExactRow &row, const ExactRow &first, const ExactRow &second, const Crossing &crossing)
{
    // (a x + b y - c) d = a dx + b dy - c d, with d the crossing's determinant.
    const WideCrossing w = WideDeterminants(crossing);
    if (w.known && row.size != RowSizeLarge && first.size != RowSizeLarge && second.size != RowSizeLarge) {
        // Every |value| of the rows is at most 2^40, so |dx|, |dy|, |d| are at most 2^81
        // and the three products at most 2^121: no overflow.
        const Wide s = row.a * w.dx + row.b * w.dy - row.c * w.d;
        return Sign(s) * Sign(w.d);
    }
    const BigCrossing c = BigDeterminants(first, second, crossing);
    const auto k = RowIntegers(row);
    const mpz_class s = k[0] * c.dx + k[1] * c.dy - k[2] * c.d;
    return Sign(s) * Sign(c.d);
}

int SideOfCrossing(const ExactRow &row, const ExactRow &first, const ExactRow &second, const Crossing &crossing)
{
    const int quick = QuickSide(row, QuickPointOf(crossing));
    return quick != 0 ? quick : ExactSideOfCrossing(row, first, second, crossing);
}

Real ZAtCrossing(const ExactObjectiveRow &objective, const ExactRow &first, const ExactRow &second,
                 const Crossing &crossing)
{
    // Z = (A' dx + B' dy) 10^e / d, with A' and B' the objective's whole numbers.
    const WideCrossing w = WideDeterminants(crossing);
    if (w.known && !objective.large && first.size != RowSizeLarge && second.size != RowSizeLarge) {
        const Wide n = objective.a * w.dx + objective.b * w.dy;
        const int e = objective.exponent;
        if (e >= 0 && e <= 15 && Abs(w.d) < ExactDoubleLimit) {
            const Wide p = PowerOf10(e);
            if (Abs(n) < ExactDoubleLimit / p)
                return static_cast<Real>(n * p) / static_cast<Real>(w.d);
        } else if (e < 0 && e >= -15 && Abs(n) < ExactDoubleLimit) {
            const Wide p = PowerOf10(-e);
            if (Abs(w.d) < ExactDoubleLimit / p)
                return static_cast<Real>(n) / static_cast<Real>(w.d * p);
        }
    }
    const BigCrossing c = BigDeterminants(first, second, crossing);
    const mpz_class n = BigZNumerator(objective, c);
    if (objective.exponent >= 0)
        return NearestDouble(n * PowerOf10Big(objective.exponent), c.d);
    return NearestDouble(n, c.d * PowerOf10Big(-objective.exponent));
}

int CompareZ(const ExactObjectiveRow &objective, const ExactRow &r1, const ExactRow &r2, const Crossing &c1,
             const ExactRow &s1, const ExactRow &s2, const Crossing &c2)
{
    // Z1 - Z2 has the sign of n1 / d1 - n2 / d2 (the power of ten is common).
    const auto fitsWide = [](Wide v) { return Abs(v) < (Wide{1} << 62); };
    const WideCrossing w1 = WideDeterminants(c1);
    const WideCrossing w2 = WideDeterminants(c2);
    if (w1.known && w2.known && !objective.large && r1.size != RowSizeLarge && r2.size != RowSizeLarge
        && s1.size != RowSizeLarge && s2.size != RowSizeLarge) {
        const Wide n1 = objective.a * w1.dx + objective.b * w1.dy;
        const Wide n2 = objective.a * w2.dx + objective.b * w2.dy;
        if (fitsWide(n1) && fitsWide(n2) && fitsWide(w1.d) && fitsWide(w2.d))
            return Sign(n1 * w2.d - n2 * w1.d) * Sign(w1.d) * Sign(w2.d);
    }
    const BigCrossing b1 = BigDeterminants(r1, r2, c1);
    const BigCrossing b2 = BigDeterminants(s1, s2, c2);
    const mpz_class n1 = BigZNumerator(objective, b1);
    const mpz_class n2 = BigZNumerator(objective, b2);
    return Sign(mpz_class(n1 * b2.d - n2 * b1.d)) * Sign(b1.d) * Sign(b2.d);
}

int SignOfCross(const ExactRow &first, const ExactRow &second)
{
    if (first.size == RowSizeDouble && second.size == RowSizeDouble)
        return Sign(static_cast<Real>(first.a) * static_cast<Real>(second.b)
                    - static_cast<Real>(second.a) * static_cast<Real>(first.b));
    if (first.size != RowSizeLarge && second.size != RowSizeLarge)
        return Sign(Wide{first.a} * second.b - Wide{second.a} * first.b);
    const auto r = RowIntegers(first);
    const auto s = RowIntegers(second);
    return Sign(mpz_class(r[0] * s[1] - s[0] * r[1]));
}

int SignAlongLine(const ExactRow &row, const ExactRow &line, int sense)
{
    // a (-b') + b a' = a' b - a b'.
    return SignOfCross(line, row) * sense;
}

int SignAlongObjective(const ExactRow &row, const ExactObjectiveRow &objective, int sense)
{
    if (row.size != RowSizeLarge && !objective.large)
        return Sign(Wide{row.a} * objective.a + Wide{row.b} * objective.b) * sense;
    const auto r = RowIntegers(row);
    mpz_class a;
    mpz_class b;
    ObjectiveIntegers(objective, a, b);
    return Sign(mpz_class(r[0] * a + r[1] * b)) * sense;
}

int ObjectiveAlongLine(const ExactObjectiveRow &objective, const ExactRow &line, int sense)
{
    // A (-b) + B a.
    if (line.size != RowSizeLarge && !objective.large)
        return Sign(Wide{objective.b} * line.a - Wide{objective.a} * line.b) * sense;
    const auto r = RowIntegers(line);
    mpz_class a;
    mpz_class b;
    ObjectiveIntegers(objective, a, b);
    return Sign(mpz_class(b * r[0] - a * r[1])) * sense;
}

Real ZAlongRow(const ExactObjectiveRow &objective, const ExactRow &row)
{
    // A point of the line: (0, c / b), or (c / a, 0) for a vertical line.
    const auto r = RowIntegers(row);
    const auto o = ObjectiveIntegers(objective);
    const bool vertical = r[1] == 0;
    mpz_class num = (vertical ? o[0] : o[1]) * r[2];
    mpz_class den = vertical ? r[0] : r[1];
    if (objective.exponent >= 0)
        num *= PowerOf10Big(objective.exponent);
    else
        den *= PowerOf10Big(-objective.exponent);
    return NearestDouble(num, den);
}

} // namespace quorvel
