#include "model/parser.h"

#include "format/numberformat.h"
#include "format/numberread.h"
#include "model/expressionformat.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace quorvel {

std::string RemoveSpaces(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c != ' ')
            out.push_back(c);
    }
    return out;
}

std::string UpperCaseText(const std::string &text)
{
    std::string out = text;
    for (char &c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 'a' && byte <= 'z') {
            c = static_cast<char>(byte - 32);
            continue;
        }
        // à á ç è é í ï ñ ò ó ú ü: their capitals sit 0x20 lower in Windows-1252.
        switch (byte) {
        case 0xE0: case 0xE1: case 0xE7: case 0xE8: case 0xE9: case 0xED:
        case 0xEF: case 0xF1: case 0xF2: case 0xF3: case 0xFA: case 0xFC:
            c = static_cast<char>(byte - 0x20);
            break;
        default:
            break;
        }
    }
    return out;
}

std::size_t FindTextNoCase(const std::string &pattern, const std::string &text)
{
    const auto pos = UpperCaseText(text).find(UpperCaseText(pattern));
    return pos == std::string::npos ? 0 : pos + 1;
}

Real ReadNumber(std::string_view text)
{
    Real value = 0;
    return ParseDecimal(text, value) ? value : 0;
}

namespace {

// std::round (halfway cases away from zero) for |value| < 2^62, in integer arithmetic:
// the conversion truncates and value - truncated is exact.
std::int64_t RoundToInteger(Real value)
{
    const auto truncated = static_cast<std::int64_t>(value);
    const Real fraction = value - static_cast<Real>(truncated);
    if (fraction >= 0.5)
        return truncated + 1;
    if (fraction <= -0.5)
        return truncated - 1;
    return truncated;
}

} // namespace

namespace {

// IsNearInteger, handing back the whole number when it is near one.
bool NearInteger(Real value, std::int64_t &rounded)
{
    // Beyond 4E9 in size (or not finite) the nearest whole number is past the 32 bits
    // the divisor arithmetic works on; such values stay undivided.
    if (!(std::fabs(value) < 4e9))
        return false;
    rounded = RoundToInteger(value);
    if (rounded > 2147483647 || rounded < -2147483647)
        return false;
    return std::fabs(static_cast<Real>(rounded) - value) < 0.000001;
}

} // namespace

bool IsNearInteger(Real value)
{
    std::int64_t rounded = 0;
    return NearInteger(value, rounded);
}

std::int32_t GreatestCommonDivisor(std::int32_t m, std::int32_t n)
{
    // The magnitudes fit 32 unsigned bits, |INT32_MIN| too; 32-bit division is the
    // quicker one.
    const auto magnitude = [](std::int32_t v) {
        return v < 0 ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
    };
    std::uint32_t a = magnitude(m);
    std::uint32_t b = magnitude(n);
    if (a < b)
        std::swap(a, b);
    // Most lines have a coefficient 1 or 0: no division needed.
    if (b <= 1)
        return static_cast<std::int32_t>(b == 1 ? 1 : a);
    while (b != 0) {
        const std::uint32_t r = a % b;
        a = b;
        b = r;
    }
    return static_cast<std::int32_t>(a);
}

void NormalizeLine(LineRecord &line)
{
    line.constant = line.dirX * line.baseY - line.dirY * line.baseX;
    std::int64_t constant = 0;
    std::int64_t dirX = 0;
    std::int64_t dirY = 0;
    if (!NearInteger(line.constant, constant) || !NearInteger(line.dirX, dirX) || !NearInteger(line.dirY, dirY))
        return;
    // The three are whole to within 1E-6 and at most 2147483647 in size.
    const auto magnitude = [](std::int64_t v) { return static_cast<std::int32_t>(v < 0 ? -v : v); };
    std::int32_t g = GreatestCommonDivisor(magnitude(dirX), magnitude(dirY));
    if (g <= 1)
        return;
    g = GreatestCommonDivisor(g, magnitude(constant));
    if (g <= 1)
        return;
    line.dirX = line.dirX / g;
    line.dirY = line.dirY / g;
    line.constant = line.constant / g;
}

namespace {

// The line through the coefficients read from a text: a x + b y = c.
bool LineFromCoefficients(Real a, Real b, Real c, LineRecord &line)
{
    line.dirX = -b;
    line.dirY = a;
    if (b != 0) {
        line.baseX = 0;
        line.baseY = c / b;
    } else if (a != 0) {
        line.baseX = c / a;
        line.baseY = 0;
    } else {
        return false;
    }
    NormalizeLine(line);
    return true;
}

// 1-based position of the first x (or y) in either case, 0 when absent.
std::size_t FindUnknown(std::string_view s, char lower)
{
    const char upper = static_cast<char>(lower - 32);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == lower || s[i] == upper)
            return i + 1;
    }
    return 0;
}

} // namespace

namespace {

// The numbers of a text as the parser reads them: a x + b y (relation) c.
void ReadTextCoefficients(const std::string &text, Real &a, Real &b, Real &c)
{
    // The text without blanks, cut to MaxTextLength, in a buffer of its own.
    char buffer[MaxTextLength];
    std::size_t length = 0;
    for (const char c : std::string_view(text).substr(0, MaxTextLength)) {
        if (c != ' ')
            buffer[length++] = c;
    }
    std::string_view s(buffer, length);

    // "<=" or ">=" loses its first character, so that s keeps a plain "=".
    std::size_t p = s.find("<=");
    if (p == std::string_view::npos)
        p = s.find(">=");
    if (p != std::string_view::npos) {
        std::copy(buffer + p + 1, buffer + length, buffer + p);
        s = std::string_view(buffer, --length);
    }

    // Positions below are 1-based, 0 meaning absent.
    const std::size_t px = FindUnknown(s, 'x');
    a = 0;
    if (px == 1) {
        a = 1;
    } else if (px > 1) {
        const std::string_view t = s.substr(0, px - 1);
        a = t == "-" ? -1 : ReadNumber(t);
    }

    const std::size_t start = px + 1;
    const std::size_t py = FindUnknown(s, 'y');
    b = 0;
    if (py == 1) {
        b = 1;
    } else if (py > 1) {
        const std::string_view t = py > start ? s.substr(start - 1, py - start) : std::string_view();
        if (t == "+")
            b = 1;
        else if (t == "-")
            b = -1;
        else
            b = ReadNumber(t);
    }

    const std::size_t eq = s.find('=');
    c = ReadNumber(eq == std::string_view::npos ? s : s.substr(eq + 1));
}

} // namespace

bool ParseLineText(const std::string &text, LineRecord &line)
{
    Real a = 0;
    Real b = 0;
    Real c = 0;
    ReadTextCoefficients(text, a, b, c);
    return LineFromCoefficients(a, b, c, line);
}

namespace {

// Whether the canonical text of `value` reads back as `value` itself, to the last bit:
// +0 (a coefficient of 0 is left out of the text and reads back as +0) and whole values
// below 1E18, written with all their digits (1 and -1 as the bare letter).
bool ReadsBackWhole(Real value)
{
    if (value == 0)
        return !std::signbit(value);
    // The conversion to 64 bits truncates as std::trunc does.
    return std::fabs(value) < 1e18 && static_cast<Real>(static_cast<std::int64_t>(value)) == value;
}

// The number the canonical text of `value` holds, read back as ParseLineText reads it.
Real CanonicalNumber(Real value, int digits)
{
    if (value == 0)
        return 0;
    if (ReadsBackWhole(value))
        return value;
    return ReadNumber(FormatReal(value, digits));
}

bool SameBits(Real a, Real b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

} // namespace

bool CanonicalLine(const ConstraintRecord &constraint, LineRecord &line)
{
    if (!std::isfinite(constraint.coefX) || !std::isfinite(constraint.coefY) || !std::isfinite(constraint.rhs))
        return ParseLineText(FormatConstraint(constraint), line);
    return LineFromCoefficients(CanonicalNumber(constraint.coefX, 3), CanonicalNumber(constraint.coefY, 3),
                                CanonicalNumber(constraint.rhs, 6), line);
}

namespace {

// The constraint the line stands for, as the table keeps it; `c` is the right-hand
// side the line was drawn from.
void RecordFromLine(const LineRecord &line, std::uint8_t relation, Real c, ConstraintRecord &record)
{
    record.coefX = line.dirY;
    record.coefY = -line.dirX;
    record.rhs = -line.constant;
    // The right-hand side is recomputed from the line and can land a unit in the last
    // place beside the typed whole number (x+98y<=7710867 gives 7710866.999999999);
    // a whole right-hand side is kept whole so that its text and its line stay put.
    if (IsNearInteger(record.rhs)) {
        record.rhs = static_cast<Real>(RoundToInteger(record.rhs));
    } else if (std::trunc(c) == c && std::fabs(c) < 1e18) {
        // Past 32 bits the line is never divided (its constant is no 32-bit whole
        // number), so the right-hand side is c itself; recomputed, a whole one can land
        // beside it where the rounding above does not reach
        // (462x-852734770073054y<=128479354617221 gave 128479354617220.98, whose text
        // is 1.28479E14). It is kept as typed, as every whole number is.
        record.rhs = c;
    }
    record.relation = relation;
}

} // namespace

bool ParseConstraintText(const std::string &text, ConstraintRecord &record)
{
    Real a = 0;
    Real b = 0;
    Real c = 0;
    ReadTextCoefficients(text, a, b, c);
    LineRecord line;
    if (!LineFromCoefficients(a, b, c, line))
        return false;
    const std::string_view head = std::string_view(text).substr(0, MaxTextLength);
    RecordFromLine(line, head.find('<') != std::string_view::npos ? RelationLessEqual : RelationGreaterEqual, c,
                   record);
    return true;
}

bool ConstraintFromCoefficients(Real a, Real b, Real c, std::uint8_t relation, ConstraintRecord &record)
{
    LineRecord line;
    bool lineIsCanonical = false;
    return ConstraintFromCoefficients(a, b, c, relation, record, line, lineIsCanonical);
}

bool ConstraintFromCoefficients(Real a, Real b, Real c, std::uint8_t relation, ConstraintRecord &record,
                                LineRecord &line, bool &lineIsCanonical)
{
    lineIsCanonical = false;
    if (!LineFromCoefficients(a, b, c, line))
        return false;
    RecordFromLine(line, relation, c, record);
    // CanonicalLine(record) reads the record's numbers back from its text and draws the
    // line through them: when they read back as a, b and c, that is this line.
    lineIsCanonical = ReadsBackWhole(record.coefX) && ReadsBackWhole(record.coefY) && ReadsBackWhole(record.rhs)
                      && SameBits(record.coefX, a) && SameBits(record.coefY, b) && SameBits(record.rhs, c);
    return true;
}

} // namespace quorvel
