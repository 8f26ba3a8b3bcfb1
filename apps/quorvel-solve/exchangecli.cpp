#include "exchangecli.h"

#include "solvecli.h"
#include "storecli.h"

#include "format/textcodec.h"
#include "language/coretexts.h"
#include "store/exercisefile.h"
#include "store/exerciserecord.h"
#include "store/statementfile.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace quorvel {

int ExportStoreRecord(const std::string &storeFile, const std::string &recordText, const std::string &exerciseFile,
                      std::ostream &out, std::ostream &err)
{
    ExerciseStore store;
    store.fileName = storeFile;
    ProblemState state;
    std::string aText;
    std::string bText;
    if (!LoadStoreRecord(store, recordText, state, aText, bText, err))
        return ExitStoreError;
    std::string statement;
    LoadStatement(FileBesides(storeFile, StatementFileName(store.recordBuffer.code)), statement);
    const StoreResult exported = ExportExercise(exerciseFile, ExerciseFileOf(store.recordBuffer, statement));
    if (!exported.ok) {
        PrintStoreMessage(err, exported);
        return ExitStoreError;
    }
    out << FillText(CoreTextUtf8(TextId::CliExported), {Windows1252ToUtf8(TitleEscaped(store.recordBuffer.title)), exerciseFile})
        << '\n';
    return ExitSolved;
}

int ImportIntoStore(const std::string &storeFile, const std::vector<std::string> &sources, std::ostream &out,
                    std::ostream &err)
{
    // Every file is read before anything is written: a refused file adds nothing.
    std::vector<ExerciseFile> files;
    const StoreResult read = ReadExerciseSources(sources, files);
    if (!read.ok) {
        PrintStoreMessage(err, read);
        return ExitStoreError;
    }
    ExerciseStore store;
    store.fileName = storeFile;
    MergeSummary summary;
    const StoreResult merged = MergeExercises(store, files, summary);
    if (!merged.ok) {
        PrintStoreMessage(err, merged);
        return ExitStoreError;
    }
    // The message's CR LF line ends as the terminal's.
    std::string text;
    for (const char c : merged.text) {
        if (c != '\r')
            text += c;
    }
    out << Windows1252ToUtf8(text) << '\n';
    return ExitSolved;
}

} // namespace quorvel
