/*
 * Gives the Tools editor its texts in the chosen language and edits the entry list in place with
 * 1-based positions. English uses the compile-time constants. For another language, every field is
 * translated once and its UTF-8 bytes are kept in a cached slot, so the const char pointers in
 * that slot's ToolsEditorTexts stay valid for the run. The list helpers check positions and the
 * entry limit, and report failure by returning 0 or false without changing the list.
 * SetTargetFromFile splits a chosen UTF-8 path into the entry's folder and target in Windows-1252.
 */
#include "toolsedit.h"

#include "filenames.h"
#include "format/textcodec.h"
#include "translation/translation.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

namespace quorvel {

namespace {

// The editor's texts in English; the catalogues hold them in Catalan and Spanish.
constexpr ToolsEditorTexts EnglishTexts = {
    QT_TRANSLATE_NOOP("ToolsEditor", "Quorvel tools edition"),
    QT_TRANSLATE_NOOP("ToolsEditor", "Entries of the Tools menu:"),
    QT_TRANSLATE_NOOP("ToolsEditor", "Menu text:"),
    QT_TRANSLATE_NOOP("ToolsEditor", "Program or document:"),
    QT_TRANSLATE_NOOP("ToolsEditor", "Folder:"),
    QT_TRANSLATE_NOOP("ToolsEditor", "Note:"),
    QT_TRANSLATE_NOOP("ToolsEditor", "Parameters may follow the program after a blank. "
                                     "Put a name that holds blanks in double quotes."),
    QT_TRANSLATE_NOOP("ToolsEditor", "Add"),
    QT_TRANSLATE_NOOP("ToolsEditor", "Delete"),
    QT_TRANSLATE_NOOP("ToolsEditor", "Move up"),
    QT_TRANSLATE_NOOP("ToolsEditor", "Move down"),
    QT_TRANSLATE_NOOP("ToolsEditor", "Browse..."),
    QT_TRANSLATE_NOOP("ToolsEditor", "Save"),
    QT_TRANSLATE_NOOP("ToolsEditor", "Close"),
    QT_TRANSLATE_NOOP("ToolsEditor", "New entry"),
    QT_TRANSLATE_NOOP("ToolsEditor", "Choose a program or document"),
    QT_TRANSLATE_NOOP("ToolsEditor", "Tools.rel saved."),
    QT_TRANSLATE_NOOP("ToolsEditor", "The Tools menu holds at most 64 entries."),
    QT_TRANSLATE_NOOP("ToolsEditor", "Entry %1 needs a menu text and a program or document."),
    QT_TRANSLATE_NOOP("ToolsEditor", "Tools.rel could not be saved:\n%1"),
    QT_TRANSLATE_NOOP("ToolsEditor", "Save the changes to Tools.rel?"),
};

// Every text of the editor, in the order of the struct.
constexpr std::array<const char *ToolsEditorTexts::*, 21> EditorTextFields = {
    &ToolsEditorTexts::windowTitle,     &ToolsEditorTexts::entriesLabel,    &ToolsEditorTexts::captionLabel,
    &ToolsEditorTexts::targetLabel,     &ToolsEditorTexts::folderLabel,     &ToolsEditorTexts::noteLabel,
    &ToolsEditorTexts::targetHint,      &ToolsEditorTexts::addButton,       &ToolsEditorTexts::deleteButton,
    &ToolsEditorTexts::upButton,        &ToolsEditorTexts::downButton,      &ToolsEditorTexts::browseButton,
    &ToolsEditorTexts::saveButton,      &ToolsEditorTexts::closeButton,     &ToolsEditorTexts::newEntryCaption,
    &ToolsEditorTexts::chooseFileTitle, &ToolsEditorTexts::savedStatus,     &ToolsEditorTexts::listFullText,
    &ToolsEditorTexts::incompleteText,  &ToolsEditorTexts::saveFailedText,  &ToolsEditorTexts::unsavedQuestion,
};

// One language's texts as UTF-8, looked up in its catalogue once and kept for the run.
struct TranslatedEditorTexts {
    // The texts field points into these byte arrays, so they must live as long as the texts are
    // used.
    std::array<QByteArray, EditorTextFields.size()> utf8;
    ToolsEditorTexts texts{};
};

std::string Lower(std::string text)
{
    // The unsigned char parameter keeps tolower defined for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool ValidPosition(const std::vector<ToolEntry> &entries, int position)
{
    // Positions run from 1 to the entry count; 0, negatives and anything past the end fail.
    return position >= 1 && static_cast<std::size_t>(position) <= entries.size();
}

} // namespace

int LanguageIndexFromCode(const std::string &code)
{
    // Matching is case-insensitive: "CAT" gives 0, while any other code, empty included, gives 1.
    const std::string lower = Lower(code);
    if (lower == "cat")
        return 0;
    if (lower == "esp")
        return 2;
    return 1;
}

const ToolsEditorTexts &EditorTexts(int languageIndex)
{
    const Language language = LanguageOfToolsIndex(languageIndex);
    if (language == Language::English)
        return EnglishTexts;
    // One slot per tools language index, filled on first use and kept until the program ends, so
    // the returned references stay valid.
    static std::array<std::unique_ptr<TranslatedEditorTexts>, 3> translated;
    std::unique_ptr<TranslatedEditorTexts> &slot = translated[static_cast<std::size_t>(ToolsLanguageIndex(language))];
    if (!slot) {
        slot = std::make_unique<TranslatedEditorTexts>();
        for (std::size_t i = 0; i < EditorTextFields.size(); ++i) {
            // The UTF-8 copy is stored in the slot before its pointer is taken, so constData
            // points into the slot's own array.
            slot->utf8[i] = TranslateIn(language, "ToolsEditor", EnglishTexts.*EditorTextFields[i]).toUtf8();
            slot->texts.*EditorTextFields[i] = slot->utf8[i].constData();
        }
    }
    return slot->texts;
}

int AddToolEntry(std::vector<ToolEntry> &entries, int position, const std::string &caption)
{
    // A full list returns 0, which no valid position equals.
    if (entries.size() >= static_cast<std::size_t>(MaxToolEntries))
        return 0;
    // position counts the entries before the new one; a negative value inserts first and a large
    // one last. With three entries, 7 clamps to 3, inserts last and returns 4.
    const int at = std::clamp(position, 0, static_cast<int>(entries.size()));
    ToolEntry entry;
    entry.caption = caption;
    entries.insert(entries.begin() + at, entry);
    return at + 1;
}

bool DeleteToolEntry(std::vector<ToolEntry> &entries, int position)
{
    if (!ValidPosition(entries, position))
        return false;
    // position - 1 turns the 1-based position into an index.
    entries.erase(entries.begin() + (position - 1));
    return true;
}

bool MoveToolEntry(std::vector<ToolEntry> &entries, int position, int step)
{
    // Only single steps are allowed, and both places must be valid, so moving the first entry up
    // or the last one down fails.
    if (!ValidPosition(entries, position) || !ValidPosition(entries, position + step) || (step != 1 && step != -1))
        return false;
    std::swap(entries[static_cast<std::size_t>(position - 1)], entries[static_cast<std::size_t>(position - 1 + step)]);
    return true;
}

void SetTargetFromFile(ToolEntry &entry, const std::string &path, const std::string &currentFolder)
{
    const std::size_t slash = LastCharPos('/', path);
    // With 1-based positions, "/usr/bin/tool" gives slash 9, folder "/usr/bin" and name "tool";
    // "/tool" gives folder "/"; a path with no slash gives an empty folder and the whole path as
    // the name.
    std::string folder = slash > 1 ? path.substr(0, slash - 1) : (slash == 1 ? "/" : "");
    std::string name = path.substr(slash);
    // A file in the current folder keeps an empty folder, so the entry stays relative.
    if (folder == currentFolder)
        folder.clear();
    // The quotes make SplitCommandLine keep a name with blanks as one word.
    if (name.find_first_of(" \t") != std::string::npos)
        name = '"' + name + '"';
    // The path arrives as UTF-8 while entries hold Windows-1252, so both parts are converted last.
    entry.target = Utf8ToWindows1252(name);
    entry.folder = Utf8ToWindows1252(folder);
}

} // namespace quorvel
