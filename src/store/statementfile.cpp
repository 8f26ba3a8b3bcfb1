#include "store/statementfile.h"

#include "files/filewriter.h"
#include "format/numberformat.h"
#include "format/textcodec.h"
#include "language/coretexts.h"

#include <algorithm>
#include <filesystem>

namespace quorvel {

namespace {

constexpr const char *Utf8ByteOrderMark = "\xEF\xBB\xBF";

std::string FolderFileName(std::uint16_t code, const char *extension)
{
    return std::string(StatementFolder) + static_cast<char>(std::filesystem::path::preferred_separator)
           + IntToText(code) + extension;
}

// CR LF for every line end, whether the file had CR LF, LF or CR alone.
std::string WithCrLfLineEnds(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Decodes UTF-8; false for bytes that are not valid UTF-8 (overlong forms, surrogates
// and code points past U+10FFFF included).
bool DecodeUtf8(const std::string &bytes, std::u32string &out)
{
    out.clear();
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(extra) >= bytes.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        const bool overlong = (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
        if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// The statement's bytes in Windows-1252: a valid UTF-8 file that is not plain ASCII is
// converted (its byte order mark dropped); `lost` counts the characters that
// Windows-1252 cannot hold, which become "?".
std::string StatementBytes(std::string bytes, std::size_t &lost)
{
    lost = 0;
    if (bytes.starts_with(Utf8ByteOrderMark))
        bytes.erase(0, 3);
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    std::u32string points;
    if (ascii || !DecodeUtf8(bytes, points))
        return bytes;
    std::string text;
    text.reserve(points.size());
    for (char32_t cp : points) {
        const char byte = CodePointToWindows1252(cp);
        if (byte == '?' && cp != U'?')
            ++lost;
        text.push_back(byte);
    }
    return text;
}

} // namespace

std::string StatementFileName(std::uint16_t code)
{
    return FolderFileName(code, ".enu");
}

std::string ReportFileName(std::uint16_t code)
{
    return FolderFileName(code, ".prb");
}

void WriteStatementText(std::string &out, const std::string &statementText)
{
    const std::string text = statementText.substr(0, MaxStatementLength);
    if (!text.empty())
        out += text + "\r\n";
}

StoreResult SaveStatement(const std::string &path, const std::string &statementText)
{
    std::string bytes;
    WriteStatementText(bytes, statementText);
    // A text beginning with "ï»¿" would read back as a byte order mark and lose
    // those three characters: such a text is written in UTF-8 after a byte order mark,
    // which reads back as it was.
    if (bytes.starts_with(Utf8ByteOrderMark)) {
        const std::string utf8 = Windows1252ToUtf8(bytes);
        if (Utf8ToWindows1252(utf8) == bytes)
            bytes = Utf8ByteOrderMark + utf8;
    }
    std::string reason;
    if (!WriteWholeFile(path, bytes, true, reason))
        return Failure(CoreText(TextId::StatementNotSavedCaption), FileProblemText(path, reason));
    return Success(CoreText(TextId::StatementSavedCaption), DisplayFileName(path));
}

StoreResult LoadStatement(const std::string &path, std::string &statementText)
{
    std::string bytes;
    std::string reason;
    switch (ReadWholeFile(path, bytes, reason, MaxStatementFileBytes)) {
    case FileReadStatus::Absent:
        return Failure({}, {});
    case FileReadStatus::Failed:
        return Failure(CoreText(TextId::StatementNotLoadedCaption), FileProblemText(path, reason));
    case FileReadStatus::Read:
        break;
    }
    // A zero byte shows as "?" (the field ends its text at one), so that the whole
    // statement is seen and the file is written again only when it is changed.
    std::size_t lost = 0;
    const auto zeros = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\0'));
    std::replace(bytes.begin(), bytes.end(), '\0', '?');
    bytes = WithCrLfLineEnds(StatementBytes(bytes, lost));
    lost += zeros;
    if (bytes.ends_with("\r\n"))
        bytes.resize(bytes.size() - 2);
    if (bytes.size() <= MaxStatementLength) {
        statementText = bytes;
        if (lost > 0) {
            return Success(CoreText(TextId::StatementCharactersCaption),
                           FileProblemText(path, FillText(CoreTextUtf8(zeros > 0 ? TextId::StatementZeroBytesText
                                                                                 : TextId::StatementCharactersText),
                                                          {IntToText(static_cast<std::int64_t>(lost))})));
        }
        return Success();
    }
    const std::size_t length = bytes.size();
    std::size_t keep = MaxStatementLength;
    if (bytes[keep - 1] == '\r')   // never keep half a line end
        --keep;
    statementText = bytes.substr(0, keep);
    return Success(CoreText(TextId::StatementCutCaption),
                   FileProblemText(path, FillText(CoreTextUtf8(TextId::StatementCutText),
                                                  {IntToText(static_cast<std::int64_t>(length)),
                                                   IntToText(static_cast<std::int64_t>(keep))})));
}

bool StatementLoadedInPart(const StoreResult &loaded)
{
    // The caption is compared in every language: the program's language may have changed
    // since the statement was loaded.
    for (const Language language : {Language::English, Language::Catalan, Language::Spanish}) {
        if (loaded.ok
            && (loaded.caption == CoreText(TextId::StatementCutCaption, language)
                || loaded.caption == CoreText(TextId::StatementCharactersCaption, language)))
            return true;
    }
    return false;
}

StoreResult IdentifyExerciseFiles(const std::string &codeText, const std::string &screenTitle,
                                  ExerciseFilesIdentity &identity)
{
    std::uint16_t code = 0;
    const StoreResult read = ReadCodeText(codeText, code);
    if (!read.ok)
        return read;
    identity.code = code;
    identity.title = screenTitle;
    return Success();
}

} // namespace quorvel
