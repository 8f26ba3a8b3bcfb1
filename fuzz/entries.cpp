/*
 * Implements the fuzz entries: each one takes raw bytes, feeds them to a reader, the constraint
 * gate, the solver or the store, and checks with QUORVEL_FUZZ_CHECK what must hold for every
 * input, aborting through Fail otherwise. Helpers split the bytes into lines, detect Inf or NaN in
 * text and write scratch files. The file-based entries share one scratch folder per process, made
 * on first use and never removed. Each call overwrites the files the previous call wrote.
 * EntryNamed maps a corpus folder name to its entry.
 */
#include "entries.h"

#include "check.h"
#include "exact/constraintrounding.h"
#include "exact/exactproblem.h"
#include "files/filewriter.h"
#include "format/numberformat.h"
#include "format/numberread.h"
#include "model/constraintgate.h"
#include "model/editing.h"
#include "model/expressionformat.h"
#include "model/parser.h"
#include "model/constraintgate.h"
#include "solver/geometry.h"
#include "solver/optimum.h"
#include "store/exercisefile.h"
#include "store/exerciserecord.h"
#include "store/exercisestore.h"
#include "store/report.h"
#include "store/statementfile.h"
#include "tools/toolsfile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <optional>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace quorvel::fuzz {

void Fail(const char *what, const char *file, int line)
{
    // Prints where the check failed and its condition text, then flushes so the message is out
    // before abort ends the process.
    std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

namespace {

std::string Text(Bytes data)
{
    // Copies every byte, zeros included, so texts may hold embedded NULs.
    return {reinterpret_cast<const char *>(data.data()), data.size()};
}

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::string line;
    // Splits only on '\n' and drops every '\r', wherever it stands.
    for (const char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    // The last piece is always pushed: "a\nb\n" gives "a", "b" and "", and empty text gives one
    // empty line.
    lines.push_back(line);
    return lines;
}

bool HasInfOrNaN(const std::string &text)
{
    // A plain substring search, so any text that contains "Inf" or "NaN" anywhere counts.
    return text.find("Inf") != std::string::npos || text.find("NaN") != std::string::npos;
}

// A number as FormatReal writes a finite value: digits, a point, a sign, an exponent.
bool IsNumberText(const std::string &text)
{
    if (text.empty())
        return false;
    // Checks only which characters occur, not their order; empty text is refused above.
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'E'))
            return false;
    }
    return true;
}

// A folder of this process for the files the entries write, made once.
const std::string &ScratchFolder()
{
    // The lambda runs once per process, so every entry writes into the same folder.
    static const std::string folder = [] {
        const char *base = std::getenv("TMPDIR");
        // An unset or empty TMPDIR falls back to /tmp; mkdtemp needs a writable buffer that ends
        // in six X's and a terminating zero.
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/quorvel-fuzz-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        const char *made = mkdtemp(buffer.data());
        // The entries cannot run without the folder, so failing to make it aborts like any broken
        // check.
        if (!made)
            Fail("a scratch folder can be made", __FILE__, __LINE__);
        return std::string(made);
    }();
    return folder;
}

void WriteRaw(const std::string &path, const std::string &bytes)
{
    // Truncation makes each call replace the previous input completely.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close, so a failure either to write or to close aborts.
    QUORVEL_FUZZ_CHECK(out.good());
}

void CheckSolved(ProblemState &state, const PlotWindow &window, const SolveResult &result)
{
    QUORVEL_FUZZ_CHECK(std::isfinite(window.xMin) && std::isfinite(window.xMax));
    QUORVEL_FUZZ_CHECK(std::isfinite(window.yMin) && std::isfinite(window.yMax));
    // The plot window must be finite and not empty in either direction.
    QUORVEL_FUZZ_CHECK(window.xMin < window.xMax && window.yMin < window.yMax);
    if (state.parallelRegion) {
        // No vertex: a line saying so, then one for each optimum.
        QUORVEL_FUZZ_CHECK(state.vertexCount == 0 && result.lines.size() == 3);
    } else {
        // Otherwise the result has one line for each vertex plus one for each missing optimum: 4
        // vertices with a maximum but no minimum give 5 lines.
        QUORVEL_FUZZ_CHECK(state.vertexCount >= 1 && state.vertexCount <= MaxZValues);
        QUORVEL_FUZZ_CHECK(result.lines.size()
                           == static_cast<std::size_t>(state.vertexCount + !state.hasMaximum + !state.hasMinimum));
    }
    // Built once and shared by every vertex check below; vertices are indexed from 1.
    const ExactProblem exact = MakeExactProblem(state);
    for (int k = 1; k <= state.vertexCount; ++k) {
        const VertexRecord &v = state.vertices[static_cast<std::size_t>(k)];
        QUORVEL_FUZZ_CHECK(std::isfinite(v.x) && std::isfinite(v.y));
        // Every vertex keeps every constraint exactly, and no two are the same point.
        const std::optional<ExactPoint> p = ExactVertex(state, exact, k);
        QUORVEL_FUZZ_CHECK(p && SatisfiesAll(exact.constraints, *p));
        // Compares each vertex with every earlier one, recomputing the earlier exact point each
        // time; an empty optional never equals the engaged p.
        for (int j = 1; j < k; ++j)
            QUORVEL_FUZZ_CHECK(ExactVertex(state, exact, j) != p);
    }
    for (const std::string &line : result.lines)
        QUORVEL_FUZZ_CHECK(!HasInfOrNaN(line));
    // The report text is built with a fixed title and an empty second argument, only to check that
    // no Inf or NaN appears in it.
    QUORVEL_FUZZ_CHECK(ResultsBelongToProblem(state));
    QUORVEL_FUZZ_CHECK(!HasInfOrNaN(BuildReportText("T", "", state)));
}

} // namespace

void SolveEntry(Bytes data)
{
    const std::vector<std::string> lines = Lines(Text(data));
    // Fewer than two lines means no A and B, so the input is dropped.
    if (lines.size() < 2)
        return;
    ProblemState state = NewProblemState();
    // Constraints start at the third line, at most MaxConstraints of them, each cut to 254
    // characters.
    for (std::size_t i = 2; i < lines.size() && i < 2 + MaxConstraints; ++i) {
        const std::string typed = lines[i].substr(0, 254);
        // Constraints are indexed from 1, so an appended one lands at before + 1.
        const int before = state.constraintCount;
        std::string reason;
        switch (StoreTypedConstraint(state, typed, 0, reason)) {
        case StoreConstraintResult::Appended: {
            QUORVEL_FUZZ_CHECK(state.constraintCount == before + 1);
            const std::string canonical = FormatConstraint(state.constraints[static_cast<std::size_t>(before + 1)]);
            QUORVEL_FUZZ_CHECK(!HasInfOrNaN(canonical));
            // What the list shows is what the store keeps and the solver reads again.
            ConstraintRecord again;
            // The canonical text must parse again; otherwise the list would show a constraint the
            // solver cannot reread.
            QUORVEL_FUZZ_CHECK(ParseConstraintText(canonical, again));
            // A line kept with the constraint is the one Solve would derive.
            const auto at = static_cast<std::size_t>(before + 1);
            // Whole numbers typed are kept as they are (perhaps divided by a common
            // divisor): nothing is said to be rounded.
            if (CheckTypedConstraint(typed).text.find_first_of(".eE") == std::string::npos)
                QUORVEL_FUZZ_CHECK(ConstraintRoundedText(typed, state.constraints[at]).empty());
            // When a line is kept, it must match byte for byte the line CanonicalLine derives from
            // the stored constraint.
            if (state.lineSourceKnown[at]) {
                LineRecord derived;
                QUORVEL_FUZZ_CHECK(CanonicalLine(state.constraints[at], derived));
                QUORVEL_FUZZ_CHECK(std::memcmp(&derived, &state.lines[at], sizeof derived) == 0);
            }
            break;
        }
        case StoreConstraintResult::Refused:
            // A refusal must always give a reason and leave the table unchanged.
            QUORVEL_FUZZ_CHECK(!reason.empty());
            QUORVEL_FUZZ_CHECK(state.constraintCount == before);
            break;
        // Empty, full and replaced results must all leave the count as it was.
        case StoreConstraintResult::Empty:
        case StoreConstraintResult::TableFull:
        case StoreConstraintResult::Replaced:
            QUORVEL_FUZZ_CHECK(state.constraintCount == before);
            break;
        }
    }
    // The constraints a record can keep load back as the same texts; the others are
    // refused by the save, never cut.
    if (!ConstraintListFits(state)) {
        ExerciseStore scratch;
        scratch.fileName = ScratchFolder() + "/solve.exc";
        // Receives the record number from the save; only the refusal is checked here.
        std::uint16_t n = 0;
        const StoreResult saved = WriteExercise(scratch, state, "Long", n);
        // The save must fail with exactly the "do not fit" text, so the list is never cut to fit.
        QUORVEL_FUZZ_CHECK(!saved.ok && saved.text == ConstraintsDoNotFitText);
    } else {
        ExerciseRecord record;
        // Only the constraint list is set, so the load checks that list alone.
        record.constraintList = BuildConstraintList(state);
        ProblemState loaded = NewProblemState();
        ApplyExercise(loaded, record);
        QUORVEL_FUZZ_CHECK(loaded.constraintCount == state.constraintCount);
        for (int i = 1; i <= state.constraintCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            ConstraintRecord reread;
            QUORVEL_FUZZ_CHECK(ParseConstraintText(FormatConstraint(state.constraints[at]), reread));
            // The loaded constraint is compared with the canonical text parsed again, not with
            // what was typed.
            QUORVEL_FUZZ_CHECK(FormatConstraint(loaded.constraints[at]) == FormatConstraint(reread));
        }
    }
    PlotWindow window;
    const SolveResult result = SolveProblem(state, window, lines[0].substr(0, 254), lines[1].substr(0, 254), true);
    // A result other than Solved must list nothing.
    if (result.status == SolveStatus::Solved)
        CheckSolved(state, window, result);
    else
        QUORVEL_FUZZ_CHECK(result.lines.empty());
}

void NumbersEntry(Bytes data)
{
    const std::string text = Text(data);
    Real value = 0;
    // Only a text ParseDecimal accepts must give a finite value that formats as a number at every
    // digit count from 1 to 15.
    if (ParseDecimal(text, value)) {
        QUORVEL_FUZZ_CHECK(std::isfinite(value));
        for (int digits = 1; digits <= 15; ++digits) {
            QUORVEL_FUZZ_CHECK(IsNumberText(FormatReal(value, digits)));
            QUORVEL_FUZZ_CHECK(IsNumberText(FormatRealRounded(value, digits)));
        }
    }
    bool error = false;
    // Whatever the text, the two readers must return finite values; the error flag is not looked
    // at.
    const Real read = ReadRealText(text, error);
    QUORVEL_FUZZ_CHECK(std::isfinite(read));
    QUORVEL_FUZZ_CHECK(std::isfinite(ReadNumber(text)));
    // These two results are ignored; the calls are made only so that a crash or sanitizer report
    // would show.
    ReadIntegerText(text, error);
    IsWholeNumberText(text);

    if (data.size() >= sizeof(double)) {
        double raw = 0;
        // memcpy copies the first eight bytes into the double, so infinities, NaNs and subnormals
        // reach FormatReal too.
        std::memcpy(&raw, data.data(), sizeof raw);
        for (int digits = 1; digits <= 15; ++digits) {
            const std::string formatted = FormatReal(raw, digits);
            if (std::isfinite(raw))
                QUORVEL_FUZZ_CHECK(IsNumberText(formatted));
            else
                QUORVEL_FUZZ_CHECK(formatted == "Inf" || formatted == "-Inf" || formatted == "NaN");
        }
    }
}

void ToolsEntry(Bytes data)
{
    ToolsFileReader file;
    file.bytes = Text(data);
    const std::vector<ToolEntry> entries = ReadToolEntries(file);
    // The reader must never return more than MaxToolEntries entries, whatever the file.
    QUORVEL_FUZZ_CHECK(entries.size() <= static_cast<std::size_t>(MaxToolEntries));
    for (const ToolEntry &entry : entries) {
        QUORVEL_FUZZ_CHECK(!entry.caption.empty() && !entry.target.empty());
        for (const std::string *field : {&entry.caption, &entry.target, &entry.folder, &entry.note})
            QUORVEL_FUZZ_CHECK(field->size() <= MaxToolLine);
    }
    // FirstIncompleteToolEntry must return 0 for every list the reader returns.
    QUORVEL_FUZZ_CHECK(FirstIncompleteToolEntry(entries) == 0);
    // What the editor writes reads back as the same entries.
    ToolsFileReader again;
    // The text the editor writes must read back to the same count and, field by field, the same
    // entries.
    again.bytes = ToolsFileText(entries);
    const std::vector<ToolEntry> reread = ReadToolEntries(again);
    QUORVEL_FUZZ_CHECK(reread.size() == entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QUORVEL_FUZZ_CHECK(reread[i].caption == entries[i].caption);
        QUORVEL_FUZZ_CHECK(reread[i].target == entries[i].target);
        QUORVEL_FUZZ_CHECK(reread[i].folder == entries[i].folder);
        QUORVEL_FUZZ_CHECK(reread[i].note == entries[i].note);
    }
}

void StatementEntry(Bytes data)
{
    const std::string folder = ScratchFolder();
    const std::string path = folder + "/in.enu";
    WriteRaw(path, Text(data));
    std::string text;
    const StoreResult loaded = LoadStatement(path, text);
    // The length limit holds even when the load fails or is partial.
    QUORVEL_FUZZ_CHECK(text.size() <= MaxStatementLength);
    // Only a statement loaded whole, without error, is saved and loaded again.
    if (!loaded.ok || StatementLoadedInPart(loaded))
        return;
    // A statement loaded whole is saved and loaded again unchanged.
    const std::string copy = folder + "/out.enu";
    const StoreResult saved = SaveStatement(copy, text);
    QUORVEL_FUZZ_CHECK(saved.ok);
    std::string again;
    const StoreResult reloaded = LoadStatement(copy, again);
    // An empty statement may reload without ok, but the text must still match.
    QUORVEL_FUZZ_CHECK(reloaded.ok || text.empty());
    QUORVEL_FUZZ_CHECK(again == text);
}

void StoreEntry(Bytes data)
{
    // Caps the work per input at 24 records, however many the store holds.
    constexpr std::uint16_t MaxRecordsLooked = 24;
    const std::string folder = ScratchFolder();
    const std::string bytes = Text(data);
    ExerciseStore store;
    store.fileName = folder + "/in.exc";
    WriteRaw(store.fileName, bytes);
    OpenStore(store);
    std::vector<std::string> titles;
    const StoreResult listed = FillTitleList(store, titles);
    if (!listed.ok)
        return;
    // A listing that succeeds must give one title for each record.
    QUORVEL_FUZZ_CHECK(titles.size() == store.recordCount);
    // Integer division: trailing bytes that do not make a whole record are not counted.
    QUORVEL_FUZZ_CHECK(store.recordCount == bytes.size() / ExerciseRecordSize);

    // Every record read and applied; its bytes re-encoded into a scratch store.
    std::vector<ExerciseRecord> records;
    std::string rewritten;
    for (std::uint16_t n = 1; n <= store.recordCount && n <= MaxRecordsLooked; ++n) {
        QUORVEL_FUZZ_CHECK(ReadExercise(store, n).ok);
        // A copy, because each later ReadExercise refills recordBuffer.
        const ExerciseRecord record = store.recordBuffer;
        QUORVEL_FUZZ_CHECK(record.title.size() <= MaxTitleLength);
        QUORVEL_FUZZ_CHECK(record.constraintList.size() <= MaxConstraintListLength);
        ProblemState state = NewProblemState();
        ApplyExercise(state, record);
        QUORVEL_FUZZ_CHECK(state.constraintCount >= 0 && state.constraintCount <= MaxConstraints);
        for (int i = 1; i <= state.constraintCount; ++i)
            QUORVEL_FUZZ_CHECK(!HasInfOrNaN(FormatConstraint(state.constraints[static_cast<std::size_t>(i)])));
        // A title printed by --list stays on its line.
        for (const char c : TitleEscaped(record.title))
            QUORVEL_FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
        // A stored exercise solves like a typed one: nothing infinite anywhere.
        if (state.constraintCount >= 2) {
            PlotWindow window;
            const SolveResult result = SolveProblem(state, window, "1", "1", true);
            if (result.status == SolveStatus::Solved)
                CheckSolved(state, window, result);
        }
        // Record n starts (n − 1) records into the file: record 3 starts at twice
        // ExerciseRecordSize.
        const std::string raw = bytes.substr(static_cast<std::size_t>(n - 1) * ExerciseRecordSize, ExerciseRecordSize);
        const std::string encoded = EncodeExerciseRecord(record);
        QUORVEL_FUZZ_CHECK(encoded.size() == ExerciseRecordSize);
        // A record the format can hold (lengths within their fields, zeros after the
        // texts) comes back byte for byte.
        if (EncodeExerciseRecord(DecodeExerciseRecord(encoded.data())) == raw)
            QUORVEL_FUZZ_CHECK(encoded == raw);
        records.push_back(record);
        rewritten += encoded;
    }
    // The copy holds only the records looked at above, so its count is at most 24.
    ExerciseStore copy;
    copy.fileName = folder + "/out.exc";
    std::string reason;
    QUORVEL_FUZZ_CHECK(WriteWholeFile(copy.fileName, rewritten, false, reason));
    OpenStore(copy);
    std::vector<std::string> copyTitles;
    QUORVEL_FUZZ_CHECK(FillTitleList(copy, copyTitles).ok);
    QUORVEL_FUZZ_CHECK(copy.recordCount == records.size());
    for (std::uint16_t n = 1; n <= copy.recordCount; ++n) {
        QUORVEL_FUZZ_CHECK(ReadExercise(copy, n).ok);
        // Records are compared through their encodings, field for field as the format stores them.
        QUORVEL_FUZZ_CHECK(EncodeExerciseRecord(copy.recordBuffer) == EncodeExerciseRecord(records[n - 1u]));
    }
}

void ExchangeEntry(Bytes data)
{
    // The first byte chooses: even, an exercise file; odd, a store to merge (its
    // statement folder empty). The rest is the file.
    if (data.empty())
        return;
    // Only the lowest bit of the first byte is used; the file is made from the remaining bytes.
    const bool asStore = (data[0] & 1) != 0;
    const std::string folder = ScratchFolder() + "/exchange";
    std::error_code error;
    // The folder is cleared on each call, errors ignored, so files from the previous input cannot
    // take part.
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder + "/source", error);
    const std::string source = folder + "/source/" + (asStore ? "in.exc" : "in.quorvel");
    WriteRaw(source, Text(data.subspan(1)));

    std::vector<ExerciseFile> files;
    // Reads the one source file, as either an exercise file or a store, judging by its extension.
    const StoreResult read = ReadExerciseSources({source}, files);
    if (!read.ok) {
        // Refused whole, with the file named.
        QUORVEL_FUZZ_CHECK(files.empty());
        QUORVEL_FUZZ_CHECK(read.text.find(DisplayFileName(source)) != std::string::npos);
        return;
    }
    // Every exercise taken is one the dialog could have made.
    for (const ExerciseFile &file : files) {
        QUORVEL_FUZZ_CHECK(!file.title.empty() && file.title.size() <= MaxTitleLength);
        // TitleShown must leave the title unchanged, so the title needs no changes to be shown.
        QUORVEL_FUZZ_CHECK(TitleShown(file.title) == file.title);
        QUORVEL_FUZZ_CHECK(file.statement.find('\0') == std::string::npos);
        QUORVEL_FUZZ_CHECK(file.statement.size() <= MaxStatementLength);
        QUORVEL_FUZZ_CHECK(file.constraints.size() <= std::size_t(MaxConstraints));
        QUORVEL_FUZZ_CHECK(IsTypedNumberInRange(file.objective.coefA) && IsTypedNumberInRange(file.objective.coefB));
        ProblemState state = NewProblemState();
        // Starts at zero, so each appended constraint's index equals the new count.
        state.constraintCount = 0;
        for (const std::string &text : file.constraints) {
            std::string reason;
            QUORVEL_FUZZ_CHECK(StoreTypedConstraint(state, text, 0, reason) == StoreConstraintResult::Appended);
            // Every constraint in the file must already be in its canonical text.
            QUORVEL_FUZZ_CHECK(FormatConstraint(state.constraints[static_cast<std::size_t>(state.constraintCount)]) == text);
        }
        // The file text reads back to the same exercise.
        ExerciseFile back;
        std::string reason;
        QUORVEL_FUZZ_CHECK(ReadExerciseFileText(ExerciseFileText(file), back, reason));
        // Records are compared through their encodings; the statement is compared separately
        // below.
        QUORVEL_FUZZ_CHECK(EncodeExerciseRecord(RecordOf(back)) == EncodeExerciseRecord(RecordOf(file)));
        QUORVEL_FUZZ_CHECK(back.statement == file.statement);
    }

    // Merged into a store of one record: every new exercise under a code of its own,
    // with its statement; merged again, nothing more.
    ExerciseStore store;
    store.fileName = folder + "/Quorvel.exc";
    ExerciseRecord first;
    first.code = 1;
    first.title = "First";
    first.constraintList = "x>=0,y>=0,x+y<=4,";
    first.objective = {1, 1};
    QUORVEL_FUZZ_CHECK(AppendRecords(store, {first}).ok);
    MergeSummary summary;
    const StoreResult merged = MergeExercises(store, files, summary);
    QUORVEL_FUZZ_CHECK(merged.ok);
    std::vector<ExerciseRecord> records;
    QUORVEL_FUZZ_CHECK(ListRecords(store, records).ok);
    // The store must hold the first record plus each one added; every file is either added or
    // already there.
    QUORVEL_FUZZ_CHECK(records.size() == 1 + summary.added.size());
    QUORVEL_FUZZ_CHECK(summary.added.size() + summary.alreadyThere.size() == files.size());
    std::set<std::uint16_t> codes;
    for (const ExerciseRecord &record : records)
        QUORVEL_FUZZ_CHECK(codes.insert(record.code).second);
    for (const char c : MergeSummaryText(summary))
        QUORVEL_FUZZ_CHECK(c == '\r' || c == '\n' || static_cast<unsigned char>(c) >= 0x20);
    std::size_t statementsLooked = 0;
    for (const auto &added : summary.added) {
        const std::string &title = added.first;
        const std::uint16_t code = added.second;
        const auto file = std::find_if(files.begin(), files.end(), [&](const ExerciseFile &f) { return f.title == title; });
        QUORVEL_FUZZ_CHECK(file != files.end());
        // Looked at for a title no other exercise has, a few a run.
        if (std::count_if(files.begin(), files.end(), [&](const ExerciseFile &f) { return f.title == title; }) != 1
            || ++statementsLooked > 4)
            continue;
        std::string statement;
        // The statement file lies beside the store and is named after the new code.
        const StoreResult loaded = LoadStatement(FileBesides(store.fileName, StatementFileName(code)), statement);
        if (file->statement.empty())
            QUORVEL_FUZZ_CHECK(!loaded.ok);
    }
    // Takes the store's bytes before the second merge.
    const std::string before = [&] {
        std::string bytes;
        std::string reason;
        ReadWholeFile(store.fileName, bytes, reason);
        return bytes;
    }();
    MergeSummary again;
    QUORVEL_FUZZ_CHECK(MergeExercises(store, files, again).ok);
    QUORVEL_FUZZ_CHECK(again.added.empty());
    std::string after;
    std::string reason;
    ReadWholeFile(store.fileName, after, reason);
    // Merging the same files again must add nothing and leave the store unchanged byte for byte.
    QUORVEL_FUZZ_CHECK(after == before);
}

Entry EntryNamed(std::string_view name)
{
    if (name == "solve")
        return SolveEntry;
    if (name == "numbers")
        return NumbersEntry;
    if (name == "tools")
        return ToolsEntry;
    if (name == "statement")
        return StatementEntry;
    if (name == "store")
        return StoreEntry;
    if (name == "exchange")
        return ExchangeEntry;
    // Any name not listed above returns nullptr.
    return nullptr;
}

} // namespace quorvel::fuzz
