#include "store/exerciserecord.h"

#include "model/constraintgate.h"
#include "model/expressionformat.h"
#include "model/parser.h"

#include <algorithm>
#include <bit>

namespace quorvel {

namespace {

constexpr std::size_t CodeOffset = 0;
constexpr std::size_t ListOffset = 2;
constexpr std::size_t AOffset = 258;
constexpr std::size_t BOffset = 266;
constexpr std::size_t TitleOffset = 274;

void PutCountedString(std::string &bytes, std::size_t offset, const std::string &text, std::size_t capacity)
{
    const std::size_t length = std::min(text.size(), capacity);
    bytes[offset] = static_cast<char>(length);
    text.copy(&bytes[offset + 1], length);
}

std::string GetCountedString(const char *bytes, std::size_t offset, std::size_t capacity)
{
    const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(bytes[offset]), capacity);
    return std::string(bytes + offset + 1, length);
}

void PutReal(std::string &bytes, std::size_t offset, Real value)
{
    std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < 8; ++i) {
        bytes[offset + i] = static_cast<char>(bits & 0xFF);
        bits >>= 8;
    }
}

Real GetReal(const char *bytes, std::size_t offset)
{
    std::uint64_t bits = 0;
    for (std::size_t i = 8; i-- > 0;)
        bits = (bits << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return std::bit_cast<Real>(bits);
}

} // namespace

std::string EncodeExerciseRecord(const ExerciseRecord &record)
{
    std::string bytes(ExerciseRecordSize, '\0');
    bytes[CodeOffset] = static_cast<char>(record.code & 0xFF);
    bytes[CodeOffset + 1] = static_cast<char>(record.code >> 8);
    PutCountedString(bytes, ListOffset, record.constraintList, MaxConstraintListLength);
    PutReal(bytes, AOffset, record.objective.coefA);
    PutReal(bytes, BOffset, record.objective.coefB);
    PutCountedString(bytes, TitleOffset, record.title, MaxTitleLength);
    return bytes;
}

ExerciseRecord DecodeExerciseRecord(const char *bytes)
{
    ExerciseRecord record;
    record.code = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[CodeOffset])
                                             | static_cast<unsigned char>(bytes[CodeOffset + 1]) << 8);
    record.constraintList = GetCountedString(bytes, ListOffset, MaxConstraintListLength);
    record.objective.coefA = GetReal(bytes, AOffset);
    record.objective.coefB = GetReal(bytes, BOffset);
    record.title = GetCountedString(bytes, TitleOffset, MaxTitleLength);
    return record;
}

bool ExerciseRecordIntact(const char *bytes)
{
    return static_cast<unsigned char>(bytes[TitleOffset]) <= MaxTitleLength;
}

std::string BuildConstraintList(const ProblemState &state)
{
    std::string list;
    for (int i = 1; i <= state.constraintCount; ++i) {
        list += FormatConstraint(state.constraints[static_cast<std::size_t>(i)]) + ",";
        if (list.size() > MaxConstraintListLength)
            list.resize(MaxConstraintListLength);
    }
    return list;
}

namespace {

bool IsControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

} // namespace

std::string TitleShown(const std::string &title)
{
    std::string shown = title;
    for (char &c : shown) {
        if (IsControl(c))
            c = ' ';
    }
    return shown;
}

std::string TitleEscaped(const std::string &title)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : title) {
        const auto byte = static_cast<unsigned char>(c);
        if (!IsControl(c))
            escaped += c;
        else if (c == '\n')
            escaped += "\\n";
        else if (c == '\t')
            escaped += "\\t";
        else if (c == '\r')
            escaped += "\\r";
        else
            escaped += std::string("\\x") + hex[byte >> 4] + hex[byte & 0xF];
    }
    return escaped;
}

bool ConstraintListFits(const ProblemState &state)
{
    std::size_t length = 0;
    for (int i = 1; i <= state.constraintCount; ++i)
        length += FormatConstraint(state.constraints[static_cast<std::size_t>(i)]).size() + 1;
    return length <= MaxConstraintListLength;
}

void ApplyExercise(ProblemState &state, const ExerciseRecord &record)
{
    state.constraintCount = 0;
    std::string rest = record.constraintList;
    while (!rest.empty() && state.constraintCount < MaxConstraints) {
        const std::size_t comma = rest.find(',');
        const std::string piece = rest.substr(0, comma);
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
        ConstraintRecord constraint;
        // A stored number beyond what a typed constraint may hold (a file of another
        // program, or an old one) would give Inf in the lines, the list and the plot.
        if (ParseConstraintText(piece, constraint) && IsStoredNumberInRange(constraint.coefX)
            && IsStoredNumberInRange(constraint.coefY) && IsStoredNumberInRange(constraint.rhs))
            state.constraints[static_cast<std::size_t>(++state.constraintCount)] = constraint;
    }
    state.objective = record.objective;
}

} // namespace quorvel
