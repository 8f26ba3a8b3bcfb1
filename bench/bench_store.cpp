// A store of 10,000 exercises: reading its title list (one read of the file), reading
// one record (its size and one record's bytes), and filling the dialog's title list
// with every title in one insertion against one item at a time.

#include "benchstore.h"
#include "guimain.h"

#include "format/qtextcodec.h"
#include "store/exercisestore.h"

#include <QApplication>
#include <QComboBox>
#include <QStringListModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace quorvel;

namespace {

constexpr std::size_t StoreRecords = 10000;

const std::string &StorePath()
{
    static QTemporaryDir folder;
    static const std::string path = [] {
        const std::string file = folder.path().toStdString() + "/Quorvel.exc";
        if (!bench::WriteGeneratedStore(file, StoreRecords))
            std::abort();
        return file;
    }();
    return path;
}

void BM_StoreTitleList(benchmark::State &state)
{
    ExerciseStore store;
    store.fileName = StorePath();
    std::vector<std::string> titles;
    for (auto _ : state) {
        FillTitleList(store, titles);
        benchmark::DoNotOptimize(titles.data());
    }
    state.counters["records"] = static_cast<double>(titles.size());
}
BENCHMARK(BM_StoreTitleList)->Unit(benchmark::kMicrosecond);

void BM_StoreReadOneRecord(benchmark::State &state)
{
    ExerciseStore store;
    store.fileName = StorePath();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadExercise(store, 7777).ok);
}
BENCHMARK(BM_StoreReadOneRecord)->Unit(benchmark::kMicrosecond);

std::vector<std::string> Titles()
{
    ExerciseStore store;
    store.fileName = StorePath();
    std::vector<std::string> titles;
    FillTitleList(store, titles);
    return titles;
}

QStringList Shown(const std::vector<std::string> &titles)
{
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(titles.size()));
    for (const std::string &title : titles)
        shown.push_back(TextToQString(title));
    return shown;
}

// Every title in one list of texts, as the dialog fills its list; the combo box is made
// and freed in each round, as at start-up and exit.
void BM_TitleComboInOneBatch(benchmark::State &state)
{
    const std::vector<std::string> titles = Titles();
    for (auto _ : state) {
        QComboBox combo;
        combo.setEditable(true);
        auto *model = new QStringListModel(&combo);
        combo.setModel(model);
        model->setStringList(Shown(titles));
        benchmark::DoNotOptimize(combo.count());
    }
}
BENCHMARK(BM_TitleComboInOneBatch)->Unit(benchmark::kMillisecond);

// One insertion of every title into the combo box's own item model, as the dialog filled
// its list before.
void BM_TitleComboItemsInOneBatch(benchmark::State &state)
{
    const std::vector<std::string> titles = Titles();
    for (auto _ : state) {
        QComboBox combo;
        combo.setEditable(true);
        combo.addItems(Shown(titles));
        benchmark::DoNotOptimize(combo.count());
    }
}
BENCHMARK(BM_TitleComboItemsInOneBatch)->Unit(benchmark::kMillisecond);

// One insertion a title, each keeping the typed field, as the dialog filled it at first.
void BM_TitleComboOneByOne(benchmark::State &state)
{
    const std::vector<std::string> titles = Titles();
    for (auto _ : state) {
        QComboBox combo;
        combo.setEditable(true);
        for (const std::string &title : titles) {
            const QString field = combo.currentText();
            const bool none = combo.currentIndex() < 0;
            combo.addItem(TextToQString(title));
            if (none) {
                combo.setCurrentIndex(-1);
                combo.setEditText(field);
            }
        }
        benchmark::DoNotOptimize(combo.count());
    }
}
BENCHMARK(BM_TitleComboOneByOne)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks<QApplication>(argc, argv);
}
