#include "model/constraintgate.h"

#include "format/numberread.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace quorvel {

namespace {

constexpr const char *NoRelationReason = "Write <= or >= and one number on the right.";
constexpr const char *RelationTwiceReason = "Write <= or >= once.";
constexpr const char *StrictReason = "Strict inequalities cannot be used; use <= or >=.";
constexpr const char *SidesReason = "Keep x and y on the left and one number on the right.";
constexpr const char *LetterTwiceReason = "Write the x term and the y term once each.";
constexpr const char *MissingSignReason = "Write + or - between two terms.";
constexpr const char *DoubleSignReason = "Write one sign between two terms.";
constexpr const char *UnknownLetterReason = "The only unknowns are x and y.";
constexpr const char *StarReason = "Write * only between a number and x or y.";
constexpr const char *NumberReason = "Write numbers as 2, 0.5 (or 0,5), .5 or 5E-2.";
constexpr const char *RangeReason = "Numbers must be 0 or lie between 1E-15 and 1E15 in size.";
constexpr const char *NoLeftReason = "Write a term in x or y before <= or >=.";
constexpr const char *NoRightReason = "Write a number after <= or >=.";
constexpr const char *RightNumberReason = "The right-hand side must be a number.";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsSign(char c)
{
    return c == '+' || c == '-';
}

bool IsUnknown(char c)
{
    return c == 'x' || c == 'X' || c == 'y' || c == 'Y';
}

bool IsLetter(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || u >= 0xC0;
}

bool IsRelationChar(char c)
{
    return c == '<' || c == '>' || c == '=';
}

// A number starting at `i`: digits with an optional point (or comma) and fraction, and
// an optional exponent. On success `i` is past it and `number` holds it with a point.
// An "e" is taken for the exponent only when a sign or a digit follows it.
bool ScanNumber(std::string_view s, std::size_t &i, std::string &number)
{
    std::size_t j = i;
    std::size_t digits = 0;
    while (j < s.size() && IsDigit(s[j])) {
        ++j;
        ++digits;
    }
    if (j < s.size() && (s[j] == '.' || s[j] == ',')) {
        ++j;
        while (j < s.size() && IsDigit(s[j])) {
            ++j;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        std::size_t k = j + 1;
        if (k < s.size() && IsSign(s[k]))
            ++k;
        std::size_t exponentDigits = 0;
        while (k < s.size() && IsDigit(s[k])) {
            ++k;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
        j = k;
    }
    // The number as written, its comma (only the point can be one) turned into a point.
    number.assign(s.substr(i, j - i));
    std::replace(number.begin(), number.end(), ',', '.');
    i = j;
    return true;
}

// Whether the number's value is one a typed constraint may hold.
const char *CheckRange(const std::string &number)
{
    Real value = 0;
    if (!ParseDecimal(number, value))
        return RangeReason;   // the syntax is right, so the value does not fit a double
    return IsTypedNumberInRange(value) ? nullptr : RangeReason;
}

struct Term {
    bool negative = false;
    std::string number;   // empty for a bare letter
    char letter = 'x';    // 'x' or 'y'
};

GateResult Refuse(const std::string &reason)
{
    GateResult result;
    result.reason = reason;
    return result;
}

// The left-hand side: one or two terms. Refusals say what to change.
std::optional<std::string> ScanLeft(std::string_view left, std::optional<Term> &xTerm, std::optional<Term> &yTerm)
{
    if (left.empty())
        return std::string(NoLeftReason);
    std::size_t i = 0;
    int terms = 0;
    while (i < left.size()) {
        Term term;
        bool signed_ = false;
        if (IsSign(left[i])) {
            term.negative = left[i] == '-';
            signed_ = true;
            ++i;
            if (i < left.size() && IsSign(left[i]))
                return std::string(DoubleSignReason);
        }
        if (terms > 0 && !signed_)
            return std::string(IsUnknown(left[i]) ? MissingSignReason : NumberReason);
        if (i >= left.size())
            return std::string(NumberReason);
        std::string number;
        if (IsDigit(left[i]) || left[i] == '.' || left[i] == ',') {
            if (!ScanNumber(left, i, number))
                return std::string(NumberReason);
            if (const char *range = CheckRange(number))
                return std::string(range);
            term.number = number;
            if (i < left.size() && left[i] == '*')
                ++i;
        } else if (left[i] == '*') {
            return std::string(StarReason);
        }
        if (i >= left.size() || IsSign(left[i]))
            return std::string(SidesReason);   // a number with no letter: a constant on the left
        const char c = left[i];
        if (!IsUnknown(c))
            return std::string(IsLetter(c) ? UnknownLetterReason : NumberReason);
        ++i;
        term.letter = (c == 'x' || c == 'X') ? 'x' : 'y';
        std::optional<Term> &slot = term.letter == 'x' ? xTerm : yTerm;
        if (slot)
            return std::string(LetterTwiceReason);
        slot = term;
        ++terms;
        if (i < left.size() && !IsSign(left[i])) {
            if (IsUnknown(left[i]))
                return std::string(MissingSignReason);
            return std::string(IsLetter(left[i]) ? UnknownLetterReason : NumberReason);
        }
    }
    return std::nullopt;
}

// The right-hand side: [sign]number.
std::optional<std::string> ScanRight(std::string_view right, std::string &out)
{
    if (right.empty())
        return std::string(NoRightReason);
    for (const char c : right) {
        if (IsUnknown(c))
            return std::string(SidesReason);
    }
    std::size_t i = 0;
    bool negative = false;
    if (IsSign(right[i])) {
        negative = right[i] == '-';
        ++i;
    }
    std::string number;
    if (i >= right.size() || !ScanNumber(right, i, number))
        return std::string(IsLetter(right[i < right.size() ? i : 0]) ? RightNumberReason : NumberReason);
    if (i < right.size())
        return std::string(IsSign(right[i]) ? SidesReason : RightNumberReason);
    if (const char *range = CheckRange(number))
        return std::string(range);
    if (negative)
        out += '-';
    out += number;
    return std::nullopt;
}

void AppendTermText(std::string &text, const Term &term, bool first)
{
    if (term.negative)
        text += '-';
    else if (!first)
        text += '+';
    text += term.number;
    text += term.letter;
}

} // namespace

bool IsTypedNumberInRange(double value)
{
    const double magnitude = std::fabs(value);
    return magnitude == 0 || (magnitude >= SmallestTypedNumber && magnitude < LargestTypedNumber);
}

bool IsStoredNumberInRange(double value)
{
    const double magnitude = std::fabs(value);
    return magnitude == 0 || (magnitude >= SmallestStoredNumber && magnitude < LargestStoredNumber);
}

GateResult CheckTypedConstraint(const std::string &text)
{
    std::string s(text.size(), '\0');
    std::size_t kept = 0;
    for (const char c : text) {
        if (c != ' ' && c != '\t')
            s[kept++] = c;
    }
    s.resize(kept);

    // The relation: exactly one run of <, > and =, which must read "<=" or ">=".
    std::size_t runStart = std::string::npos;
    std::size_t runEnd = 0;
    int runs = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!IsRelationChar(s[i]))
            continue;
        if (i == 0 || !IsRelationChar(s[i - 1])) {
            ++runs;
            if (runs == 1)
                runStart = i;
        }
        if (runs == 1)
            runEnd = i + 1;
    }
    if (runs == 0)
        return Refuse(NoRelationReason);
    if (runs > 1)
        return Refuse(RelationTwiceReason);
    const std::string_view whole(s);
    const std::string_view relation = whole.substr(runStart, runEnd - runStart);
    const std::string_view left = whole.substr(0, runStart);
    const std::string_view right = whole.substr(runEnd);
    if (relation == "<" || relation == ">")
        return Refuse(StrictReason);
    if (relation == "=") {
        const std::string l(left);
        const std::string r(right);
        return Refuse("An equality is two constraints: " + l + "<=" + r + " and " + l + ">=" + r + ".");
    }
    if (relation != "<=" && relation != ">=")
        return Refuse(RelationTwiceReason);

    std::optional<Term> xTerm;
    std::optional<Term> yTerm;
    if (const auto reason = ScanLeft(left, xTerm, yTerm))
        return Refuse(*reason);
    std::string rightText;
    if (const auto reason = ScanRight(right, rightText))
        return Refuse(*reason);

    GateResult result;
    result.accepted = true;
    result.text.reserve(s.size() + 2);
    if (xTerm)
        AppendTermText(result.text, *xTerm, true);
    if (yTerm)
        AppendTermText(result.text, *yTerm, !xTerm);
    result.text += relation;
    result.text += rightText;
    return result;
}

std::string ReplaceRelationCharacters(const std::string &utf8)
{
    // U+2264 and U+2265 in UTF-8.
    static const std::string lessEqual = "\xE2\x89\xA4";
    static const std::string greaterEqual = "\xE2\x89\xA5";
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        if (utf8.compare(i, lessEqual.size(), lessEqual) == 0) {
            out += "<=";
            i += lessEqual.size();
        } else if (utf8.compare(i, greaterEqual.size(), greaterEqual) == 0) {
            out += ">=";
            i += greaterEqual.size();
        } else {
            out += utf8[i++];
        }
    }
    return out;
}

} // namespace quorvel
