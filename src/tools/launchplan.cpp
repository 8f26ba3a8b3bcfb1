/*
 * Turns a folder and a command text into a LaunchPlan. SplitCommandLine cuts the target into
 * words; the first word, joined to the folder, becomes the file and the rest become arguments. The
 * kind depends on whether the joined text holds ".exe".
 */
#include "launchplan.h"

namespace quorvel {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string JoinFolder(const std::string &folder, const std::string &name)
{
    return folder.empty() ? name : folder + "/" + name;
}

} // namespace

std::vector<std::string> SplitCommandLine(const std::string &text)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Inside quotes, two quotes give one literal quote and the second is skipped: "a""b"
            // becomes a"b.
            if (quoted && i + 1 < text.size() && text[i + 1] == '"') {
                word += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
            // A quote marks a word even when nothing is inside, so "" alone yields one empty word.
            inWord = true;
        } else if (IsBlank(c) && !quoted) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

std::string ToolCommandText(const ToolEntry &entry)
{
    return JoinFolder(entry.folder, entry.target);
}

LaunchPlan PlanLaunch(const std::string &folder, const std::string &target)
{
    LaunchPlan plan;
    plan.commandText = JoinFolder(folder, target);
    std::vector<std::string> words = SplitCommandLine(target);
    // An empty first word, as from "", also plans Nothing.
    if (words.empty() || words.front().empty())
        return plan;
    // The test is case-sensitive and runs on the joined text, so ".EXE" gives OpenFile, while a
    // folder holding ".exe" gives StartProgram.
    plan.kind = plan.commandText.find(".exe") != std::string::npos ? LaunchKind::StartProgram
                                                                    : LaunchKind::OpenFile;
    plan.file = JoinFolder(folder, words.front());
    plan.arguments.assign(words.begin() + 1, words.end());
    return plan;
}

LaunchPlan PlanToolEntry(const ToolEntry &entry)
{
    return PlanLaunch(entry.folder, entry.target);
}

LaunchPlan PlanOpenDocument(const std::string &text)
{
    return PlanLaunch({}, text);
}

} // namespace quorvel
