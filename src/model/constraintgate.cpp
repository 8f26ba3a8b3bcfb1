#include "model/constraintgate.h"

#include "format/numberread.h"
#include "language/coretexts.h"
#include "model/problem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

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
constexpr const char *RangeReason = "Numbers must be 0 or at least 1E-15 and below 1E15 in size.";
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

// A number as typed and the magnitude it reads as.
struct Number {
    std::string_view typed;   // as written, perhaps with a comma for the point
    Real value = 0;
    bool comma = false;
};

// A number starting at `i`: digits with an optional point (or comma) and fraction, and
// an optional exponent. On success `i` is past it and `number.typed` holds it.
// An "e" is taken for the exponent only when a sign or a digit follows it.
bool ScanNumber(std::string_view s, std::size_t &i, Number &number)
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
    number.typed = s.substr(i, j - i);
    number.comma = number.typed.find(',') != std::string_view::npos;
    i = j;
    return true;
}

// The number's text for the parser: its comma (only the point can be one) a point.
void AppendNumberText(std::string &out, const Number &number)
{
    const std::size_t start = out.size();
    out += number.typed;
    if (number.comma)
        std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), ',', '.');
}

// Reads the number's value and tells whether it is one a typed constraint may hold.
const char *CheckRange(Number &number)
{
    bool read = false;
    if (number.comma) {
        std::string withPoint;
        AppendNumberText(withPoint, number);
        read = ParseDecimal(withPoint, number.value);
    } else {
        read = ParseDecimal(number.typed, number.value);
    }
    if (!read)
        return RangeReason;   // the syntax is right, so the value does not fit a double
    return IsTypedNumberInRange(number.value) ? nullptr : RangeReason;
}

struct Term {
    bool negative = false;
    std::optional<Number> number;   // none for a bare letter
    char letter = 'x';              // 'x' or 'y'

    // The coefficient the parser reads from the term's text: a bare letter is 1, and
    // "-" in front negates, exactly as it does for the parser's numbers.
    Real Coefficient() const
    {
        const Real magnitude = number ? number->value : 1;
        return negative ? -magnitude : magnitude;
    }
};

// The reasons above in the catalogue; a refusal gives its reason in the program's
// language.
constexpr std::pair<const char *, TextId> ReasonTexts[] = {
    {NoRelationReason, TextId::NoRelationReason},   {RelationTwiceReason, TextId::RelationTwiceReason},
    {StrictReason, TextId::StrictReason},           {SidesReason, TextId::SidesReason},
    {LetterTwiceReason, TextId::LetterTwiceReason}, {MissingSignReason, TextId::MissingSignReason},
    {DoubleSignReason, TextId::DoubleSignReason},   {UnknownLetterReason, TextId::UnknownLetterReason},
    {StarReason, TextId::StarReason},               {NumberReason, TextId::NumberReason},
    {RangeReason, TextId::RangeReason},             {NoLeftReason, TextId::NoLeftReason},
    {NoRightReason, TextId::NoRightReason},         {RightNumberReason, TextId::RightNumberReason},
};

GateResult Refuse(const std::string &reason)
{
    GateResult result;
    result.reason = reason;
    for (const auto &[english, id] : ReasonTexts) {
        if (reason == english) {
            result.reason = CoreText(id);
            break;
        }
    }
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
        if (IsDigit(left[i]) || left[i] == '.' || left[i] == ',') {
            Number number;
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

// The right-hand side: [sign]number. Its text is appended to `out`, its value set.
std::optional<std::string> ScanRight(std::string_view right, std::string &out, Real &value)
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
    Number number;
    if (i >= right.size() || !ScanNumber(right, i, number))
        return std::string(IsLetter(right[i < right.size() ? i : 0]) ? RightNumberReason : NumberReason);
    if (i < right.size())
        return std::string(IsSign(right[i]) ? SidesReason : RightNumberReason);
    if (const char *range = CheckRange(number))
        return std::string(range);
    if (negative)
        out += '-';
    AppendNumberText(out, number);
    value = negative ? -number.value : number.value;
    return std::nullopt;
}

void AppendTermText(std::string &text, const Term &term, bool first)
{
    if (term.negative)
        text += '-';
    else if (!first)
        text += '+';
    if (term.number)
        AppendNumberText(text, *term.number);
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

namespace {

// The common shape of a typed constraint, read in one pass: no blanks, one or two terms
// [sign][digits[.digits]][*]letter with the second term signed, "<=" or ">=", and
// [sign]digits[.digits]. Such a text is accepted by the full check, which rewrites it
// into the same text with the same numbers; every other text (blanks, a comma, an
// exponent, a number out of range, anything refused) is left to the full check.
bool QuickCheck(std::string_view s, GateResult &result, bool writeText)
{
    struct QuickTerm {
        bool present = false;
        bool negative = false;
        std::string_view number;   // empty for a bare letter
        Real value = 1;
    };
    QuickTerm terms[2];   // x, y
    const std::size_t n = s.size();
    std::size_t i = 0;
    // Digits with an optional point, read as they are scanned (ParseDecimal reads the
    // long ones).
    const auto scanNumber = [&s, &i, n](std::string_view &number, Real &value) {
        const std::size_t start = i;
        std::size_t count = 0;
        DecimalDigits digits;
        while (i < n && IsDigit(s[i])) {
            digits.Take(s[i++], false);
            ++count;
        }
        if (i < n && s[i] == '.') {
            ++i;
            while (i < n && IsDigit(s[i])) {
                digits.Take(s[i++], true);
                ++count;
            }
        }
        number = s.substr(start, i - start);
        if (count == 0)
            return false;
        if (!digits.Read(0, value) && !ParseDecimal(number, value))
            return false;
        return IsTypedNumberInRange(value);
    };

    for (int t = 0;; ++t) {
        // The parts of the term go to its slot one by one once its letter is known (a
        // copy of the whole term would read back what was stored a moment before).
        bool negative = false;
        std::string_view number;
        Real value = 1;
        if (i < n && IsSign(s[i]))
            negative = s[i++] == '-';
        else if (t > 0)
            return false;
        if (i < n && (IsDigit(s[i]) || s[i] == '.')) {
            if (!scanNumber(number, value))
                return false;
            if (i < n && s[i] == '*')
                ++i;
        }
        if (i >= n || !IsUnknown(s[i]))
            return false;
        QuickTerm &slot = terms[s[i] == 'x' || s[i] == 'X' ? 0 : 1];
        if (slot.present)
            return false;
        slot.present = true;
        slot.negative = negative;
        slot.number = number;
        slot.value = value;
        ++i;
        if (i < n && (s[i] == '<' || s[i] == '>'))
            break;
        if (t == 1)
            return false;
    }
    if (i + 1 >= n || s[i + 1] != '=')
        return false;
    const bool lessEqual = s[i] == '<';
    i += 2;
    bool negativeRight = false;
    if (i < n && IsSign(s[i]))
        negativeRight = s[i++] == '-';
    std::string_view rightNumber;
    Real rightValue = 0;
    if (!scanNumber(rightNumber, rightValue) || i != n)
        return false;

    // The text for the parser: x term, y term, relation, right-hand side. It is at most
    // one character longer than the typed text ("y-x<=1" becomes "-x+y<=1").
    std::size_t length = 2 + (negativeRight ? 1 : 0) + rightNumber.size();
    bool first = true;
    for (const QuickTerm &term : terms) {
        if (term.present) {
            length += (term.negative || !first ? 1 : 0) + term.number.size() + 1;
            first = false;
        }
    }
    result.textLength = length;
    if (writeText) {
        result.text.resize(length);
        char *out = result.text.data();
        first = true;
        for (const QuickTerm &term : terms) {
            if (!term.present)
                continue;
            if (term.negative)
                *out++ = '-';
            else if (!first)
                *out++ = '+';
            out = std::copy(term.number.begin(), term.number.end(), out);
            *out++ = &term == &terms[0] ? 'x' : 'y';
            first = false;
        }
        *out++ = lessEqual ? '<' : '>';
        *out++ = '=';
        if (negativeRight)
            *out++ = '-';
        std::copy(rightNumber.begin(), rightNumber.end(), out);
    }

    const auto coefficient = [](const QuickTerm &term) -> Real {
        if (!term.present)
            return 0;
        return term.negative ? -term.value : term.value;
    };
    result.accepted = true;
    result.coefX = coefficient(terms[0]);
    result.coefY = coefficient(terms[1]);
    result.rhs = negativeRight ? -rightValue : rightValue;
    result.relation = lessEqual ? RelationLessEqual : RelationGreaterEqual;
    return true;
}

} // namespace

GateResult CheckTypedConstraint(const std::string &text)
{
    GateResult result;
    if (QuickCheck(text, result, true))
        return result;
    return CheckTypedConstraintInFull(text);
}

GateResult ReadTypedConstraint(const std::string &text)
{
    GateResult result;
    if (QuickCheck(text, result, false))
        return result;
    return CheckTypedConstraintInFull(text);
}

GateResult CheckTypedConstraintInFull(const std::string &text)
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
        return Refuse(FillText(CoreText(TextId::EqualityReason), {l, r}));
    }
    if (relation != "<=" && relation != ">=")
        return Refuse(RelationTwiceReason);

    std::optional<Term> xTerm;
    std::optional<Term> yTerm;
    if (const auto reason = ScanLeft(left, xTerm, yTerm))
        return Refuse(*reason);
    GateResult result;
    result.text.reserve(s.size() + 2);
    if (xTerm)
        AppendTermText(result.text, *xTerm, true);
    if (yTerm)
        AppendTermText(result.text, *yTerm, !xTerm);
    result.text += relation;
    if (const auto reason = ScanRight(right, result.text, result.rhs))
        return Refuse(*reason);
    result.accepted = true;
    result.textLength = result.text.size();
    result.coefX = xTerm ? xTerm->Coefficient() : 0;
    result.coefY = yTerm ? yTerm->Coefficient() : 0;
    result.relation = relation == "<=" ? RelationLessEqual : RelationGreaterEqual;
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
