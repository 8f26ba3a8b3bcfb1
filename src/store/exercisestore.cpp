#include "store/exercisestore.h"

#include "format/numberformat.h"
#include "format/numberread.h"

#include <algorithm>

namespace quorvel {

namespace {

std::size_t WholeRecords(const std::string &bytes)
{
    return bytes.size() / ExerciseRecordSize;
}

std::uint16_t CountForState(std::size_t wholeRecords)
{
    return static_cast<std::uint16_t>(std::min(wholeRecords, MaxStoreRecords));
}

// Reads the store file and sets recordCount. An absent file gives no bytes.
StoreResult LoadStore(ExerciseStore &store, std::string &bytes, const char *failureCaption)
{
    store.recordCount = 0;
    std::string reason;
    switch (ReadWholeFile(store.fileName, bytes, reason)) {
    case FileReadStatus::Absent:
        return Success();
    case FileReadStatus::Failed:
        return Failure(failureCaption, FileProblemText(store.fileName, reason));
    case FileReadStatus::Read:
        break;
    }
    store.recordCount = CountForState(WholeRecords(bytes));
    return Success();
}

ExerciseRecord RecordAt(const std::string &bytes, std::size_t n)
{
    return DecodeExerciseRecord(bytes.data() + (n - 1) * ExerciseRecordSize);
}

void ListTitles(ExerciseStore &store, const std::string &bytes, std::vector<std::string> &titles)
{
    titles.clear();
    store.highestCode = 0;
    for (std::size_t n = 1; n <= store.recordCount; ++n) {
        store.recordBuffer = RecordAt(bytes, n);
        titles.push_back(store.recordBuffer.title);
        store.highestCode = std::max(store.highestCode, store.recordBuffer.code);
    }
}

} // namespace

StoreResult OpenStore(ExerciseStore &store)
{
    std::string bytes;
    return LoadStore(store, bytes, StoreNotReadCaption);
}

StoreResult FillTitleList(ExerciseStore &store, std::vector<std::string> &titles)
{
    std::string bytes;
    const StoreResult opened = LoadStore(store, bytes, StoreNotReadCaption);
    if (!opened.ok)
        return opened;
    ListTitles(store, bytes, titles);
    const std::size_t whole = WholeRecords(bytes);
    const std::size_t trailing = bytes.size() - whole * ExerciseRecordSize;
    if (whole > MaxStoreRecords) {
        return Success(IncompleteStoreCaption,
                       FileProblemText(store.fileName, "the file holds " + IntToText(static_cast<std::int64_t>(whole))
                                                           + " exercises; only the first 65535 are shown"));
    }
    if (trailing > 0) {
        return Success(IncompleteStoreCaption,
                       FileProblemText(store.fileName, "the last " + IntToText(static_cast<std::int64_t>(trailing))
                                                           + " bytes are not a whole exercise and are left out"));
    }
    return Success();
}

StoreResult ReadExercise(ExerciseStore &store, std::uint16_t n)
{
    std::string bytes;
    const StoreResult opened = LoadStore(store, bytes, StoreNotReadCaption);
    if (!opened.ok)
        return opened;
    if (n < 1 || n > store.recordCount)
        return Failure({}, {});
    store.recordBuffer = RecordAt(bytes, n);
    return Success();
}

StoreResult WriteExercise(ExerciseStore &store, const ProblemState &state, const std::string &exerciseTitle,
                          std::uint16_t &n)
{
    std::string bytes;
    const StoreResult opened = LoadStore(store, bytes, ExerciseNotSavedCaption);
    if (!opened.ok)
        return opened;

    ExerciseRecord record;
    record.constraintList = BuildConstraintList(state);
    record.title = exerciseTitle.substr(0, MaxTitleLength);
    record.code = store.currentCode;
    record.objective = state.objective;

    // A record past the end (a new one, or one whose file has shrunk meanwhile) is
    // appended; bytes after the last whole record are written over.
    std::size_t target = n;
    const std::size_t whole = WholeRecords(bytes);
    if (target == 0 || target > whole) {
        if (whole >= MaxStoreRecords)
            return Failure(ExerciseNotSavedCaption,
                           FileProblemText(store.fileName, "the store holds 65535 exercises, as many as it can"));
        target = whole + 1;
        bytes.resize(target * ExerciseRecordSize);
    }
    bytes.replace((target - 1) * ExerciseRecordSize, ExerciseRecordSize, EncodeExerciseRecord(record));

    std::string reason;
    if (!ReplaceWholeFile(store.fileName, bytes, false, reason))
        return Failure(ExerciseNotSavedCaption, FileProblemText(store.fileName, reason));

    n = static_cast<std::uint16_t>(target);
    store.recordCount = CountForState(WholeRecords(bytes));
    store.recordBuffer = record;
    store.highestCode = std::max(store.highestCode, store.currentCode);
    return Success(CaseSavedCaption, exerciseTitle + "\r\n( code: " + IntToText(store.currentCode) + " )");
}

StoreResult DeleteExercise(ExerciseStore &store, std::uint16_t n, std::vector<std::string> &titles)
{
    std::string bytes;
    const StoreResult opened = LoadStore(store, bytes, ExerciseNotEliminatedCaption);
    if (!opened.ok)
        return opened;
    const std::size_t whole = WholeRecords(bytes);
    if (n < 1 || n > whole) {
        return Failure(ExerciseNotEliminatedCaption,
                       FileProblemText(store.fileName, "the file holds no exercise number " + IntToText(n)));
    }
    // Records after n move up by one; bytes after the last whole record go.
    bytes.resize(whole * ExerciseRecordSize);
    bytes.erase((n - 1) * ExerciseRecordSize, ExerciseRecordSize);

    std::string reason;
    if (!ReplaceWholeFile(store.fileName, bytes, false, reason))
        return Failure(ExerciseNotEliminatedCaption, FileProblemText(store.fileName, reason));

    store.recordCount = CountForState(WholeRecords(bytes));
    ListTitles(store, bytes, titles);
    return Success();
}

StoreResult ReadCodeText(const std::string &text, std::uint16_t &code)
{
    bool error = false;
    const std::int32_t value = ReadIntegerText(text, error);
    if (error && !IsWholeNumberText(text)) {
        code = 0;
        return Success();
    }
    if (error || value < 0 || value > 65535)
        return Failure(IncorrectCodeCaption, IncorrectCodeText);
    code = static_cast<std::uint16_t>(value);
    return Success();
}

} // namespace quorvel
