#include "store/exercisefile.h"

#include "files/filelock.h"
#include "files/filereader.h"
#include "files/filewriter.h"
#include "format/numberformat.h"
#include "format/textcodec.h"
#include "language/coretexts.h"
#include "model/constraintgate.h"
#include "model/editing.h"
#include "model/expressionformat.h"
#include "model/parser.h"
#include "store/exerciserecord.h"
#include "store/statementfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

namespace quorvel {

namespace {

// An exercise file is small; anything much larger is no exercise file.
constexpr std::size_t MaxExerciseFileBytes = 1 << 20;

QString ToQ(const std::string &windows1252)
{
    return QString::fromStdString(Windows1252ToUtf8(windows1252));
}

// The Windows-1252 form of a UTF-8 text; false when a character has none.
bool ToWindows1252(const QString &text, std::string &out)
{
    const std::string utf8 = text.toStdString();
    out = Utf8ToWindows1252(utf8);
    return Windows1252ToUtf8(out) == utf8;
}

std::string WithoutCr(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        if (c != '\r')
            out += c;
    }
    return out;
}

std::string WithCrLf(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

bool SameExercise(const ExerciseRecord &a, const ExerciseRecord &b)
{
    return a.title == b.title && a.constraintList == b.constraintList && a.objective.coefA == b.objective.coefA
           && a.objective.coefB == b.objective.coefB;
}

} // namespace

ExerciseFile ExerciseFileOf(const ExerciseRecord &record, const std::string &statement)
{
    ProblemState state = NewProblemState();
    ApplyExercise(state, record);
    ExerciseFile file = ExerciseFileOf(state, record.title, record.code, statement);
    file.objective = record.objective;
    return file;
}

ExerciseFile ExerciseFileOf(const ProblemState &state, const std::string &title, std::uint16_t code,
                            const std::string &statement)
{
    ExerciseFile file;
    file.title = title;
    file.code = code;
    file.statement = statement;
    for (int i = 1; i <= state.constraintCount; ++i)
        file.constraints.push_back(FormatConstraint(state.constraints[static_cast<std::size_t>(i)]));
    file.objective = state.objective;
    return file;
}

std::string ExerciseFileText(const ExerciseFile &file)
{
    QJsonObject object;
    object.insert(QStringLiteral("format"), QString::fromLatin1(ExerciseFileFormat));
    object.insert(QStringLiteral("version"), ExerciseFileVersion);
    object.insert(QStringLiteral("title"), ToQ(file.title));
    object.insert(QStringLiteral("code"), static_cast<int>(file.code));
    object.insert(QStringLiteral("statement"), ToQ(WithoutCr(file.statement)));
    QJsonArray constraints;
    for (const std::string &text : file.constraints)
        constraints.append(ToQ(text));
    object.insert(QStringLiteral("constraints"), constraints);
    object.insert(QStringLiteral("A"), file.objective.coefA);
    object.insert(QStringLiteral("B"), file.objective.coefB);
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

bool ReadExerciseFileText(const std::string &text, ExerciseFile &file, std::string &reason)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    if (document.isNull()) {
        reason = FillText(CoreTextUtf8(TextId::ExerciseFileIncomplete),
                          {error.errorString().toStdString(), std::to_string(error.offset)});
        return false;
    }
    const QJsonObject object = document.object();
    if (!document.isObject() || object.value(QStringLiteral("format")).toString() != QLatin1String(ExerciseFileFormat)) {
        reason = CoreTextUtf8(TextId::ExerciseFileNotOurs);
        return false;
    }
    const QJsonValue version = object.value(QStringLiteral("version"));
    if (version.isUndefined()) {
        reason = CoreTextUtf8(TextId::ExerciseFileNoVersion);
        return false;
    }
    if (!version.isDouble() || version.toDouble() != ExerciseFileVersion) {
        reason = FillText(CoreTextUtf8(TextId::ExerciseFileOtherVersion),
                          {version.toVariant().toString().toStdString(), std::to_string(ExerciseFileVersion)});
        return false;
    }
    ExerciseFile read;
    const QJsonValue title = object.value(QStringLiteral("title"));
    if (!title.isString() || !ToWindows1252(title.toString(), read.title)) {
        reason = CoreTextUtf8(TextId::ExerciseFileBadTitle);
        return false;
    }
    if (read.title.empty() || read.title.size() > MaxTitleLength) {
        reason = FillText(CoreTextUtf8(TextId::ExerciseFileTitleLength), {std::to_string(MaxTitleLength)});
        return false;
    }
    const QJsonValue code = object.value(QStringLiteral("code"));
    if (!code.isUndefined()) {
        const double value = code.toDouble(-1);
        if (!code.isDouble() || value < 0 || value > 65535 || value != std::floor(value)) {
            reason = CoreTextUtf8(TextId::ExerciseFileBadCode);
            return false;
        }
        read.code = static_cast<std::uint16_t>(value);
    }
    const QJsonValue statement = object.value(QStringLiteral("statement"));
    std::string statementText;
    if (!statement.isUndefined() && (!statement.isString() || !ToWindows1252(statement.toString(), statementText))) {
        reason = CoreTextUtf8(TextId::ExerciseFileBadStatement);
        return false;
    }
    read.statement = WithCrLf(WithoutCr(statementText));
    if (read.statement.size() > MaxStatementLength) {
        reason = FillText(CoreTextUtf8(TextId::ExerciseFileStatementLength), {std::to_string(MaxStatementLength)});
        return false;
    }
    const QJsonValue constraints = object.value(QStringLiteral("constraints"));
    if (!constraints.isArray()) {
        reason = CoreTextUtf8(TextId::ExerciseFileNoConstraints);
        return false;
    }
    if (constraints.toArray().size() > MaxConstraints) {
        reason = FillText(CoreTextUtf8(TextId::ExerciseFileTooManyConstraints), {std::to_string(MaxConstraints)});
        return false;
    }
    ProblemState state = NewProblemState();
    state.constraintCount = 0;
    int index = 0;
    for (const QJsonValue &value : constraints.toArray()) {
        ++index;
        std::string typed;
        if (!value.isString() || !ToWindows1252(value.toString(), typed) || typed.empty()) {
            reason = FillText(CoreTextUtf8(TextId::ExerciseFileConstraintNotText), {std::to_string(index)});
            return false;
        }
        std::string refusal;
        if (StoreTypedConstraint(state, typed, 0, refusal) != StoreConstraintResult::Appended) {
            // The typed text and the refusal are Windows-1252; the reason is UTF-8.
            reason = FillText(CoreTextUtf8(TextId::ExerciseFileConstraintRefused),
                              {std::to_string(index), Windows1252ToUtf8(typed), Windows1252ToUtf8(refusal)});
            return false;
        }
    }
    if (!ConstraintListFits(state)) {
        reason = CoreTextUtf8(TextId::ConstraintsDoNotFitText);
        return false;
    }
    for (int i = 1; i <= state.constraintCount; ++i)
        read.constraints.push_back(FormatConstraint(state.constraints[static_cast<std::size_t>(i)]));
    for (const char *name : {"A", "B"}) {
        const QJsonValue value = object.value(QLatin1String(name));
        if (!value.isDouble() || !IsTypedNumberInRange(value.toDouble())) {
            reason = FillText(CoreTextUtf8(TextId::ExerciseFileBadCoefficient), {name});
            return false;
        }
        (name[0] == 'A' ? read.objective.coefA : read.objective.coefB) = value.toDouble();
    }
    file = read;
    return true;
}

void ApplyExerciseFile(ProblemState &state, const ExerciseFile &file)
{
    ApplyExercise(state, RecordOf(file));
}

ExerciseRecord RecordOf(const ExerciseFile &file)
{
    ExerciseRecord record;
    record.code = file.code;
    record.title = file.title;
    for (const std::string &text : file.constraints)
        record.constraintList += text + ",";
    record.objective = file.objective;
    return record;
}

StoreResult ExportExercise(const std::string &path, const ExerciseFile &file)
{
    std::string reason;
    if (!WriteWholeFile(path, ExerciseFileText(file), false, reason))
        return Failure(CoreText(TextId::ExerciseNotExportedCaption), FileProblemText(path, reason));
    return Success(CoreText(TextId::ExerciseExportedCaption), DisplayFileName(path));
}

StoreResult ImportExercise(const std::string &path, ExerciseFile &file)
{
    std::string bytes;
    std::string reason;
    switch (ReadRegularFile(path, MaxExerciseFileBytes, bytes, reason)) {
    case RegularReadStatus::Absent:
        return Failure(CoreText(TextId::ExerciseNotImportedCaption), FileProblemText(path, CoreTextUtf8(TextId::NoSuchFile)));
    case RegularReadStatus::Failed:
        return Failure(CoreText(TextId::ExerciseNotImportedCaption), FileProblemText(path, reason));
    case RegularReadStatus::Read:
        break;
    }
    if (!ReadExerciseFileText(bytes, file, reason))
        return Failure(CoreText(TextId::ExerciseNotImportedCaption), FileProblemText(path, reason));
    return Success();
}

StoreResult ReadStoreExercises(const std::string &storePath, std::vector<ExerciseFile> &files)
{
    files.clear();
    ExerciseStore other;
    other.fileName = storePath;
    std::vector<std::string> titles;
    const StoreResult listed = FillTitleList(other, titles);
    if (!listed.ok)
        return listed;
    if (!std::filesystem::exists(storePath))
        return Failure(CoreText(TextId::ExerciseNotImportedCaption), FileProblemText(storePath, CoreTextUtf8(TextId::NoSuchFile)));
    for (std::uint16_t n = 1; n <= other.recordCount; ++n) {
        const StoreResult read = ReadExercise(other, n);
        if (!read.ok)
            return read;
        std::string statement;
        LoadStatement(FileBesides(storePath, StatementFileName(other.recordBuffer.code)), statement);
        files.push_back(ExerciseFileOf(other.recordBuffer, statement));
    }
    return Success();
}

StoreResult ReadExerciseSources(const std::vector<std::string> &sources, std::vector<ExerciseFile> &files)
{
    namespace fs = std::filesystem;
    files.clear();
    const auto readOne = [&files](const std::string &path) {
        if (path.ends_with(".exc")) {
            std::vector<ExerciseFile> stored;
            const StoreResult read = ReadStoreExercises(path, stored);
            files.insert(files.end(), stored.begin(), stored.end());
            return read;
        }
        ExerciseFile file;
        const StoreResult read = ImportExercise(path, file);
        if (read.ok)
            files.push_back(file);
        return read;
    };
    for (const std::string &source : sources) {
        std::error_code error;
        std::vector<std::string> paths;
        if (fs::is_directory(source, error)) {
            for (const fs::directory_entry &entry : fs::directory_iterator(source, error)) {
                if (entry.path().extension() == ExerciseFileExtension)
                    paths.push_back(entry.path().string());
            }
            std::sort(paths.begin(), paths.end());
        } else {
            paths.push_back(source);
        }
        for (const std::string &path : paths) {
            const StoreResult read = readOne(path);
            if (!read.ok) {
                files.clear();
                return read;
            }
        }
    }
    return Success();
}

StoreResult MergeExercises(ExerciseStore &store, const std::vector<ExerciseFile> &files, MergeSummary &summary)
{
    summary = {};
    // From reading the store to replacing it, no other writer.
    const WriterLock lock(store.fileName);
    if (!lock.Held())
        return Failure(CoreText(TextId::ExerciseNotImportedCaption),
                       FileProblemText(store.fileName, CoreTextUtf8(TextId::StoreInUse)));
    std::vector<std::string> titles;
    const StoreResult listed = FillTitleList(store, titles);
    if (!listed.ok)
        return listed;
    std::vector<ExerciseRecord> held;
    std::vector<std::uint16_t> taken;
    for (std::uint16_t n = 1; n <= store.recordCount; ++n) {
        const StoreResult read = ReadExercise(store, n);
        if (!read.ok)
            return read;
        held.push_back(store.recordBuffer);
        taken.push_back(store.recordBuffer.code);
    }
    // A code whose statement or report file is there belongs to something already.
    const auto filesUse = [&store](std::uint16_t code) {
        std::error_code error;
        return std::filesystem::exists(FileBesides(store.fileName, StatementFileName(code)), error)
               || std::filesystem::exists(FileBesides(store.fileName, ReportFileName(code)), error);
    };
    std::vector<ExerciseRecord> added;
    std::vector<const ExerciseFile *> addedFiles;
    for (const ExerciseFile &file : files) {
        ExerciseRecord record = RecordOf(file);
        const bool there = std::any_of(held.begin(), held.end(), [&](const ExerciseRecord &r) { return SameExercise(r, record); })
                           || std::any_of(added.begin(), added.end(), [&](const ExerciseRecord &r) { return SameExercise(r, record); });
        if (there) {
            summary.alreadyThere.push_back(file.title);
            continue;
        }
        if (held.size() + added.size() >= MaxStoreRecords)
            return Failure(CoreText(TextId::ExerciseNotImportedCaption),
                           FileProblemText(store.fileName, CoreTextUtf8(TextId::StoreWouldOverflow)));
        std::uint16_t code = NextFreeCode(taken);
        while (filesUse(code)) {
            taken.push_back(code);
            code = NextFreeCode(taken);
        }
        taken.push_back(code);
        record.code = code;
        added.push_back(record);
        addedFiles.push_back(&file);
    }
    if (added.empty())
        return Success(CoreText(TextId::ExercisesMergedCaption), MergeSummaryText(summary));
    const StoreResult appended = AppendRecordsLocked(store, added);
    if (!appended.ok)
        return appended;
    std::string failures;
    for (std::size_t i = 0; i < added.size(); ++i) {
        summary.added.emplace_back(added[i].title, added[i].code);
        if (addedFiles[i]->statement.empty())
            continue;
        const StoreResult saved =
            SaveStatement(FileBesides(store.fileName, StatementFileName(added[i].code)), addedFiles[i]->statement);
        if (!saved.ok)
            failures += "\r\n" + saved.text;
    }
    if (!failures.empty())
        return Failure(CoreText(TextId::ExercisesMergedCaption), MergeSummaryText(summary) + "\r\n" + CoreText(TextId::StatementsNotSavedHeading) + failures);
    return Success(CoreText(TextId::ExercisesMergedCaption), MergeSummaryText(summary));
}

std::string MergeSummaryText(const MergeSummary &summary)
{
    std::string text;
    if (summary.added.empty())
        text = CoreText(TextId::MergeNothingAdded);
    else
        text = FillText(CoreText(summary.added.size() == 1 ? TextId::MergeOneAdded : TextId::MergeManyAdded),
                        {IntToText(static_cast<std::int64_t>(summary.added.size()))});
    for (const auto &[title, code] : summary.added)
        text += "\r\n  " + FillText(CoreText(TextId::MergeAddedLine), {title, IntToText(code)});
    if (!summary.alreadyThere.empty()) {
        text += "\r\n" + CoreText(TextId::MergeAlreadyThere);
        for (const std::string &title : summary.alreadyThere)
            text += "\r\n  " + title;
    }
    return text;
}

} // namespace quorvel
