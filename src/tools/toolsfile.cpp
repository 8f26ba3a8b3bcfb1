#include "toolsfile.h"

#include "files/filereader.h"
#include "files/filewriter.h"
#include "language/coretexts.h"

namespace quorvel {

namespace {

constexpr char CtrlZ = '\x1A';

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// A field as it can be written on one line: no line ends, no Ctrl-Z, at most
// MaxToolLine characters.
std::string LineField(const std::string &text)
{
    std::string field;
    for (char c : text) {
        if (IsLineEnd(c) || c == CtrlZ)
            continue;
        field += c;
        if (field.size() == MaxToolLine)
            break;
    }
    return field;
}

} // namespace

bool ToolsFileEnded(const ToolsFileReader &file)
{
    return file.position >= file.bytes.size() || file.bytes[file.position] == CtrlZ;
}

std::string ReadToolsLine(ToolsFileReader &file)
{
    std::string line;
    while (!ToolsFileEnded(file) && !IsLineEnd(file.bytes[file.position])) {
        if (line.size() < MaxToolLine)
            line += file.bytes[file.position];
        ++file.position;
    }
    if (!ToolsFileEnded(file)) {
        const char end = file.bytes[file.position++];
        if (end == '\r' && !ToolsFileEnded(file) && file.bytes[file.position] == '\n')
            ++file.position;
    }
    return line;
}

bool ReadToolEntry(ToolsFileReader &file, ToolEntry &entry)
{
    entry.caption = ReadToolsLine(file);
    if (entry.caption.empty())
        return false;
    entry.target = ReadToolsLine(file);
    if (entry.target.empty())
        return false;
    entry.folder = ReadToolsLine(file);
    entry.note = ReadToolsLine(file);
    // A file cut short by a read error may end inside this entry: it is not trusted.
    return !(file.readError && ToolsFileEnded(file));
}

std::vector<ToolEntry> ReadToolEntries(ToolsFileReader &file)
{
    std::vector<ToolEntry> entries;
    ToolEntry scratch;
    while (!ToolsFileEnded(file) && entries.size() < static_cast<std::size_t>(MaxToolEntries)) {
        if (!ReadToolEntry(file, scratch))
            break;
        entries.push_back(scratch);
    }
    return entries;
}

std::optional<std::vector<ToolEntry>> LoadToolsFile(const std::string &fileName)
{
    ToolsFileReader file;
    std::string reason;
    // Only a regular file of a sensible size: a FIFO or a device named "Tools.rel" is
    // not waited for or read without end.
    if (ReadRegularFile(fileName, MaxToolsFileBytes, file.bytes, reason) != RegularReadStatus::Read)
        return std::nullopt;
    return ReadToolEntries(file);
}

int FirstIncompleteToolEntry(const std::vector<ToolEntry> &entries)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (LineField(entries[i].caption).empty() || LineField(entries[i].target).empty())
            return static_cast<int>(i) + 1;
    }
    return 0;
}

std::string ToolsFileText(const std::vector<ToolEntry> &entries)
{
    std::string text;
    for (const ToolEntry &entry : entries) {
        for (const std::string *field : {&entry.caption, &entry.target, &entry.folder, &entry.note}) {
            text += LineField(*field);
            text += "\r\n";
        }
    }
    return text;
}

std::string SaveToolsFile(const std::vector<ToolEntry> &entries, const std::string &fileName)
{
    if (const int bad = FirstIncompleteToolEntry(entries); bad != 0)
        return FillText(CoreTextUtf8(TextId::ToolsEntryIncomplete), {std::to_string(bad)});
    if (entries.size() > static_cast<std::size_t>(MaxToolEntries))
        return FillText(CoreTextUtf8(TextId::ToolsTooManyEntries), {std::to_string(MaxToolEntries)});
    std::string reason;
    if (!WriteWholeFile(fileName, ToolsFileText(entries), false, reason))
        return reason;
    return {};
}

} // namespace quorvel
