#include "model/parser.h"

#include "format/numberformat.h"
#include "format/numberread.h"
#include "model/expressionformat.h"

#include <algorithm>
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

bool IsNearInteger(Real value)
{
    // Beyond 4E9 in size (or not finite) the nearest whole number is past the 32 bits
    // the divisor arithmetic works on; such values stay undivided.
    if (!(std::fabs(value) < 4e9))
        return false;
    const std::int64_t rounded = RoundToInteger(value);
    if (rounded > 2147483647 || rounded < -2147483647)
        return false;
    return std::fabs(static_cast<Real>(rounded) - value) < 0.000001;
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
    if (!IsNearInteger(line.constant) || !IsNearInteger(line.dirX) || !IsNearInteger(line.dirY))
        return;
    // The three are whole to within 1E-6 and at most 2147483647 in size.
    const auto roundedAbs = [](Real v) {
        const std::int64_t rounded = RoundToInteger(v);
        return static_cast<std::int32_t>(rounded < 0 ? -rounded : rounded);
    };
    std::int32_t g = GreatestCommonDivisor(roundedAbs(line.dirX), roundedAbs(line.dirY));
    if (g <= 1)
        return;
    g = GreatestCommonDivisor(g, roundedAbs(line.constant));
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

bool ParseLineText(const std::string &text, LineRecord &line)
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
    Real a = 0;
    if (px == 1) {
        a = 1;
    } else if (px > 1) {
        const std::string_view t = s.substr(0, px - 1);
        a = t == "-" ? -1 : ReadNumber(t);
    }

    const std::size_t start = px + 1;
    const std::size_t py = FindUnknown(s, 'y');
    Real b = 0;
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
    const Real c = ReadNumber(eq == std::string_view::npos ? s : s.substr(eq + 1));
    return LineFromCoefficients(a, b, c, line);
}

namespace {

// The number the canonical text of `value` holds, read back as ParseLineText reads it.
// A coefficient of 0 is left out of the text and 1 and -1 are written as the bare
// letter; all three read back as themselves (0 as +0). A whole value is written with
// all its digits, which read back exactly.
Real CanonicalNumber(Real value, int digits)
{
    if (value == 0)
        return 0;
    // Whole below 1E18: the conversion to 64 bits truncates as std::trunc does.
    if (std::fabs(value) < 1e18 && static_cast<Real>(static_cast<std::int64_t>(value)) == value)
        return value;
    return ReadNumber(FormatReal(value, digits));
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

// The constraint the line stands for, as the table keeps it.
void RecordFromLine(const LineRecord &line, std::uint8_t relation, ConstraintRecord &record)
{
    record.coefX = line.dirY;
    record.coefY = -line.dirX;
    record.rhs = -line.constant;
    // The right-hand side is recomputed from the line and can land a unit in the last
    // place beside the typed whole number (x+98y<=7710867 gives 7710866.999999999);
    // a whole right-hand side is kept whole so that its text and its line stay put.
    if (IsNearInteger(record.rhs))
        record.rhs = static_cast<Real>(RoundToInteger(record.rhs));
    record.relation = relation;
}

} // namespace

bool ParseConstraintText(const std::string &text, ConstraintRecord &record)
{
    LineRecord line;
    if (!ParseLineText(text, line))
        return false;
    const std::string_view head = std::string_view(text).substr(0, MaxTextLength);
    RecordFromLine(line, head.find('<') != std::string_view::npos ? RelationLessEqual : RelationGreaterEqual, record);
    return true;
}

bool ConstraintFromCoefficients(Real a, Real b, Real c, std::uint8_t relation, ConstraintRecord &record)
{
    LineRecord line;
    if (!LineFromCoefficients(a, b, c, line))
        return false;
    RecordFromLine(line, relation, record);
    return true;
}

} // namespace quorvel
