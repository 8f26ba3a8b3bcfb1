#pragma once
// "Tools.rel" holds the user's own entries of the Tools menu, four CR LF lines per
// entry, Windows-1252. The main dialog reads it and the tools editor writes it, so
// both sides share this one reader and writer.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

inline constexpr const char *ToolsFileName = "Tools.rel";
inline constexpr int MaxToolEntries = 64;
// Characters kept of one line; the rest of a longer line is skipped.
inline constexpr std::size_t MaxToolLine = 255;
// A "Tools.rel" larger than this is not read (64 entries of four full lines take 66 KB).
inline constexpr std::size_t MaxToolsFileBytes = 1 << 20;

struct ToolEntry {
    std::string caption; // text of the menu item; never empty in a loaded entry
    std::string target;  // program (maybe followed by a blank and its parameters) or document
    std::string folder;  // folder of the target without a final separator; may be empty
    std::string note;    // kept with the entry, not used by the menu
};

// The bytes of an open "Tools.rel" and the reading position. A Ctrl-Z byte (0x1A)
// ends the file like its physical end.
struct ToolsFileReader {
    std::string bytes;
    std::size_t position = 0;
    bool readError = false; // the file could not be read to its end
};

bool ToolsFileEnded(const ToolsFileReader &file);

// One line (at most MaxToolLine characters kept), then the reader stands at the start
// of the next line. A line ends at CR LF, or at a lone CR or LF. At the end of the
// file the line reads as empty.
std::string ReadToolsLine(ToolsFileReader &file);

// Reads the four lines of one entry. False when line 1 or line 2 is empty (this ends
// the list) or when the file could not be read.
bool ReadToolEntry(ToolsFileReader &file, ToolEntry &entry);

// The entries of a "Tools.rel" text, up to the first empty line 1 or 2, the Ctrl-Z or
// the end; at most MaxToolEntries (later entries are ignored).
std::vector<ToolEntry> ReadToolEntries(ToolsFileReader &file);

// Reads the file. Nothing (std::nullopt) when it cannot be read, is not a regular file
// or is larger than MaxToolsFileBytes; then the caller keeps what it had.
std::optional<std::vector<ToolEntry>> LoadToolsFile(const std::string &fileName = ToolsFileName);

// 1-based position of the first entry with an empty caption or target, 0 when every
// entry can be written. Such an entry would end the list when the file is read back.
int FirstIncompleteToolEntry(const std::vector<ToolEntry> &entries);

// The file text of the entries: four CR LF lines each. Line ends and Ctrl-Z inside a
// field are dropped and each field is cut to MaxToolLine characters, so the text
// reads back as the same entries.
std::string ToolsFileText(const std::vector<ToolEntry> &entries);

// Writes the entries to the file through a temporary file that replaces it at the end,
// so a failed save leaves the old file whole. Refuses a list with an incomplete entry
// or more than MaxToolEntries entries. Returns the error text, empty on success.
std::string SaveToolsFile(const std::vector<ToolEntry> &entries,
                          const std::string &fileName = ToolsFileName);

} // namespace quorvel
