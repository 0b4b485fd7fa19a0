// The list window with a full playlist (32,767 entries) shown in its Qt view: loading a list
// file into it (and the already read entries alone), select all, invert, deleting the selected
// half and deleting dead entries (all of them missing). Each is timed up to the moment the view has
// laid out and painted, and is reported next to the physical limit of its own work, measured in
// the same run: reading the list file's bytes (loading), one pass over a flag per entry (the
// read entries given to the list, which makes their flags; select all, invert), one memmove of
// the entries' array (deleting the selected), and one access() call per entry (deleting dead
// entries). Beside the wall clock ratio ("x_limit"), the ratio of the process's CPU time
// ("x_limit_cpu") holds still on a machine busy with other work, and "x_limit_paint_cpu" adds to
// the limit one repaint of the view ("paint_ms"), which every command ends with.
//
// After every run the result is checked (the entries, their selection, the view's rows): a
// command that did less than its work fails the benchmark instead of beating its limit.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QListView>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "player/program.h"
#include "playlist/list_commands.h"
#include "playlist/list_file.h"
#include "qt/list_window_view.h"
#include "qt/qt_platform.h"
#include "support/fake_player.h"
#include "support/scripted_dialogs.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Seconds of the wall clock and of CPU time.
struct Cost {
    double wall = 0;
    double cpu = 0;
};

Cost Seconds(const std::function<void()>& work) {
    const auto start = Clock::now();
    const double cpuStart = CpuSeconds();
    work();
    return {std::chrono::duration<double>(Clock::now() - start).count(), CpuSeconds() - cpuStart};
}

// The best of several runs: the limit is what the machine can do at all.
Cost BestOf(int runs, const std::function<void()>& work) {
    Cost best{1e9, 1e9};
    for (int i = 0; i < runs; ++i) {
        const Cost c = Seconds(work);
        best = {std::min(best.wall, c.wall), std::min(best.cpu, c.cpu)};
    }
    return best;
}

struct Bench {
    std::string folder;
    std::string listFile;
    std::vector<std::string> entries;

    QApplication* app = nullptr;
    zuk::test::FakePlayer player;
    zuk::test::ScriptedDialogs dialogs;
    zuk::test::FakeShell shell;
    zuk::test::FakeWindowOps windowOps;
    zuk::QtWindowOps qtWindowOps;
    zuk::Program program{{player, dialogs, shell, windowOps}, {"/nonexistent/", "/nonexistent/"}};
    zuk::ListWindowView* view = nullptr;
    QListView* listView = nullptr;

    Cost readLimit;    // reading the list file's bytes
    Cost flagLimit;    // flipping one flag per entry
    Cost moveLimit;    // moving the array of the entries' strings once
    Cost accessLimit;  // one access() per entry
    // Repainting the visible rows of a full list, nothing changed: every command ends with
    // it, and none of the limits above holds it.
    Cost paint;

    Bench() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zuk-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        listFile = folder + "/full.zul";
        // Paths under the bench's own folder that do not exist: every entry is dead.
        for (int i = 0; i < zuk::ListBox::kMaxEntries; ++i)
            entries.push_back(folder + "/Music/Artist " + std::to_string(i % 97) + "/Album/" +
                              std::to_string(i) + " 曲のタイトル.mp3");
        zuk::WriteListFile(listFile, entries);

        static int argc = 1;
        static char arg0[] = "list_window_bench";
        static char* argv[] = {arg0, nullptr};
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        app = new QApplication(argc, argv);
        view = new zuk::ListWindowView(program.List, qtWindowOps);
        listView = view->findChild<QListView*>();
        program.List.show();
        settle();

        readLimit = BestOf(20, [this] { benchmark::DoNotOptimize(zuk::ReadWholeFile(listFile)); });
        flagLimit = BestOf(20, [flags = std::vector<char>(entries.size())]() mutable {
            for (char& f : flags) f = static_cast<char>(!f);
            benchmark::DoNotOptimize(flags.data());
            benchmark::ClobberMemory();
        });
        moveLimit =
            BestOf(20, [bytes = std::vector<char>(entries.size() * sizeof(std::string))]() mutable {
                std::memmove(bytes.data(), bytes.data() + sizeof(std::string),
                             bytes.size() - sizeof(std::string));
                benchmark::DoNotOptimize(bytes.data());
                benchmark::ClobberMemory();
            });
        accessLimit = BestOf(20, [this] {
            for (const std::string& e : entries)
                benchmark::DoNotOptimize(::access(e.c_str(), R_OK));
        });
        fill();
        settle();
        paint = BestOf(20, [this] { listView->viewport()->repaint(); });
    }
    ~Bench() { std::filesystem::remove_all(folder); }

    // What the user waits for: the view's pending layout done and its visible rows painted
    // (both are queued, and run here).
    void settle() { QCoreApplication::processEvents(); }
    void fill() {
        zuk::ListBox& list = program.List.List1;
        list.clear();
        list.addMany(entries);
        zuk::ListRefresh(program);
    }
    void selectEveryOther() {
        program.List.List1.setAllSelected([](int i, bool) { return i % 2 == 0; });
    }
    zuk::ListBox& list() { return program.List.List1; }
};

// What is wrong with a command's result, or nothing.
using Verdict = std::string;

Verdict Expect(const char* what, int got, int wanted) {
    if (got == wanted) return {};
    return std::string(what) + " " + std::to_string(got) + ", not " + std::to_string(wanted);
}

// Whether the list holds every entry of the bench.
Verdict FullList(Bench& b) {
    return Expect("entries", b.list().count(), zuk::ListBox::kMaxEntries);
}

// Whether exactly the entries for which wanted(index) holds are selected.
Verdict SelectedWhere(Bench& b, bool (*wanted)(int)) {
    int wrong = 0;
    for (int i = 0; i < b.list().count(); ++i) wrong += b.list().selected(i) != wanted(i);
    return Expect("entries selected wrongly:", wrong, 0);
}

Bench& Data() {
    static Bench b;
    return b;
}

// Times command (after prepare, untimed) until the view has settled, and reports the time next
// to the limit: "x_limit" is how many times the limit it took. After each run (untimed) the view
// must show a row for every entry and verify must find nothing wrong, or the benchmark fails.
void Measure(benchmark::State& state, Cost limit, const std::function<void()>& prepare,
             const std::function<void()>& command, const std::function<Verdict()>& verify) {
    Bench& b = Data();
    Cost total;
    for (auto _ : state) {
        prepare();
        b.settle();
        const Cost t = Seconds([&] {
            command();
            b.settle();
        });
        state.SetIterationTime(t.wall);
        total.wall += t.wall;
        total.cpu += t.cpu;
        Verdict wrong =
            Expect("rows in the view", b.listView->model()->rowCount(), b.list().count());
        if (wrong.empty()) wrong = verify();
        if (!wrong.empty()) {
            state.SkipWithError(wrong.c_str());
            return;
        }
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["limit_ms"] = limit.wall * 1e3;
    state.counters["x_limit"] = total.wall / n / limit.wall;
    state.counters["cpu_ms"] = total.cpu / n * 1e3;
    state.counters["x_limit_cpu"] = total.cpu / n / limit.cpu;
    state.counters["paint_ms"] = b.paint.cpu * 1e3;
    state.counters["x_limit_paint_cpu"] = total.cpu / n / (limit.cpu + b.paint.cpu);
}

// The entries, already read (as the reader hands them over), given to the list and shown. No
// file is read: the limit is the flag the list makes for each entry.
void EntriesIntoView(benchmark::State& state) {
    Bench& b = Data();
    zuk::TextList read;
    Measure(
        state, b.flagLimit,
        [&b, &read] {
            b.program.List.mnuListNew.click();
            read = b.entries;
        },
        [&b, &read] {
            b.list().addMany(std::move(read));
            zuk::ListRefresh(b.program);
        },
        [&b] { return FullList(b); });
}

// The load command: the list file read, split into entries, given to the list and shown.
void LoadIntoView(benchmark::State& state) {
    Bench& b = Data();
    Measure(
        state, b.readLimit,
        [&b] {
            b.program.List.mnuListNew.click();
            b.dialogs.fileAnswers.push_back(b.listFile);
        },
        [&b] { b.program.List.mnuListLoad.click(); }, [&b] { return FullList(b); });
}

void SelectAll(benchmark::State& state) {
    Bench& b = Data();
    b.fill();
    Measure(
        state, b.flagLimit, [&b] { b.program.List.mnuSelectUnselect.click(); },
        [&b] { b.program.List.mnuSelectAll.click(); },
        [&b] { return SelectedWhere(b, [](int) { return true; }); });
}

// From every other entry selected to the others: the most runs a selection can have.
void InvertEveryOther(benchmark::State& state) {
    Bench& b = Data();
    b.fill();
    Measure(
        state, b.flagLimit, [&b] { b.selectEveryOther(); },
        [&b] { b.program.List.mnuSelectChange.click(); },
        [&b] { return SelectedWhere(b, [](int i) { return i % 2 == 1; }); });
}

void DeleteSelectedHalf(benchmark::State& state) {
    Bench& b = Data();
    Measure(
        state, b.moveLimit,
        [&b] {
            b.fill();
            b.selectEveryOther();
        },
        [&b] { b.program.List.mnuDeleteSelected.click(); },
        [&b]() -> Verdict {
            // The odd entries are left, none of them selected.
            const int left = zuk::ListBox::kMaxEntries / 2;
            if (Verdict wrong = Expect("entries", b.list().count(), left); !wrong.empty())
                return wrong;
            if (b.list().text(0) != b.entries[1]) return "the wrong entries left";
            return SelectedWhere(b, [](int) { return false; });
        });
}

void DeleteDeadFiles(benchmark::State& state) {
    Bench& b = Data();
    Measure(
        state, b.accessLimit, [&b] { b.fill(); },
        [&b] { b.program.List.mnuDeleteDeadfile.click(); },
        [&b] { return Expect("dead entries left:", b.list().count(), 0); });
}

// The limits themselves, for the record.
void ReadTheFile(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(zuk::ReadWholeFile(Data().listFile));
}

void AccessEveryEntry(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& e : Data().entries)
            benchmark::DoNotOptimize(::access(e.c_str(), R_OK));
}

BENCHMARK(ReadTheFile)->Unit(benchmark::kMillisecond);
BENCHMARK(AccessEveryEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(EntriesIntoView)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LoadIntoView)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SelectAll)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(InvertEveryOther)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteSelectedHalf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteDeadFiles)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
