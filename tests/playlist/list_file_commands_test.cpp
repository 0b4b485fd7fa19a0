#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "playlist/list_file_commands.h"
#include "playlist/list_fixture.h"
#include "support/unprivileged.h"

namespace zuk {
namespace {

using test::Entries;
using test::ListFixture;

TEST(ListFileCommands, LoadReplacesTheListByTheEntryReadingRule) {
    ListFixture t({"/m/old.avi"});
    t.f.main().Text2.setText("7");
    // An extended M3U with a quoted path, a comma inside a path and no CR LF after its last line.
    const std::string file = t.f.dir.write("mix.m3u",
                                           "#EXTM3U\r\n#EXTINF:215,Artist - Title\r\n\"/m/a, "
                                           "b.mp3\"\r\n/m/x,y/z.mp3\r\n\r\n/m/last.avi");
    t.f.dialogs.fileAnswers.emplace_back(file);
    t.w.mnuListLoad.click();

    ASSERT_EQ(t.f.dialogs.openRequests.size(), 1u);
    const FileDialogRequest& request = t.f.dialogs.openRequests[0];
    EXPECT_EQ(request.filter,
              "すべてのファイル (*.*)|*.*|Tavrin MediaPlayer リストファイル (*.zul)|*.zul|"
              "MPEG Audio リストファイル (*.m3u)|*.m3u");
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.title, "");
    EXPECT_EQ(t.list.texts(), (Entries{"#EXTM3U", "#EXTINF:215", "Artist - Title", "/m/a, b.mp3",
                                       "/m/x", "y/z.mp3", "", "/m/last.avi"}));
    EXPECT_EQ(t.f.main().Check1.value(), 1);
    EXPECT_EQ(t.f.main().Label4.caption(), "/8");
    EXPECT_EQ(t.f.main().Text2.text(), "7");
    EXPECT_TRUE(t.f.player.calls("setFileName").empty());
}

TEST(ListFileCommands, LoadThatFailsEndsQuietly) {
    ListFixture t({"/m/old.avi"});
    t.w.mnuListLoad.click();  // Cancel: nothing changes
    EXPECT_EQ(t.list.texts(), (Entries{"/m/old.avi"}));
    EXPECT_EQ(t.f.main().Check1.value(), 0);

    // A file that cannot be read: the list was already cleared; list play and the count
    // display are left as they were.
    t.f.dialogs.fileAnswers.emplace_back(t.f.dir.file("missing.zul"));
    t.w.mnuListLoad.click();
    EXPECT_TRUE(t.list.empty());
    EXPECT_EQ(t.f.main().Check1.value(), 0);
    EXPECT_EQ(t.f.main().Label4.caption(), "/1");
    EXPECT_TRUE(t.f.dialogs.messages.empty());
}

// Names of a folder add that are no UTF-8 come back byte for byte after a save and a load, so
// the dead-file command keeps them.
TEST(ListFileCommands, NamesThatAreNoUtf8SurviveSaveAndLoad) {
    ListFixture t;
    Entries names = {t.f.dir.write("music/\x89\xB9\x8A\x79.mp3", ""),  // CP932 bytes
                     t.f.dir.write("music/caf\xe9.mp3", "")};          // Latin-1 bytes
    std::sort(names.begin(), names.end());
    t.f.dialogs.folderAnswers.emplace_back(t.f.dir.file("music"));
    t.w.mnuAddFolda.click();
    ASSERT_EQ(t.list.count(), 2);
    t.f.dialogs.fileAnswers.emplace_back(t.f.dir.file("saved.zul"));
    t.w.mnuListSave.click();
    t.f.dialogs.fileAnswers.emplace_back(t.f.dir.file("saved.zul"));
    t.w.mnuListLoad.click();
    t.w.mnuDeleteDeadfile.click();
    Entries kept(t.list.texts().begin(), t.list.texts().end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, names);
}

TEST(ListFileCommands, SaveWritesEveryEntryWithCrLf) {
    ListFixture t({"/m/曲.mp3", "", "/m/a,b/c.avi"});
    t.f.dialogs.fileAnswers.emplace_back(t.f.dir.file("out"));  // no extension is added
    t.w.mnuListSave.click();
    ASSERT_EQ(t.f.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(t.f.dialogs.saveRequests[0].filter,
              "Tavrin MediaPlayer リストファイル (*.zul)|*.zul");
    EXPECT_EQ(t.f.dialogs.saveRequests[0].filterIndex, 1);
    EXPECT_EQ(t.f.dir.read("out"), "/m/曲.mp3\r\n\r\n/m/a,b/c.avi\r\n");

    // The comma splits the entry when the list comes back.
    t.f.dialogs.fileAnswers.emplace_back(t.f.dir.file("out"));
    t.w.mnuListLoad.click();
    EXPECT_EQ(t.list.texts(), (Entries{"/m/曲.mp3", "", "/m/a", "b/c.avi"}));

    t.w.mnuListNew.click();
    EXPECT_TRUE(t.list.empty());
    EXPECT_EQ(t.f.main().Label4.caption(), "/0");
    t.f.dialogs.fileAnswers.emplace_back(t.f.dir.file("out"));
    t.w.mnuListSave.click();
    EXPECT_EQ(t.f.dir.read("out"), "");
}

TEST(ListFileCommands, SaveThatFailsKeepsTheListAndTheOldFile) {
    ListFixture t({"/m/a.avi"});
    t.w.mnuListSave.click();  // Cancel
    t.f.dialogs.fileAnswers.emplace_back(t.f.dir.file("no/such/folder/l.zul"));
    t.w.mnuListSave.click();
    EXPECT_EQ(t.list.texts(), (Entries{"/m/a.avi"}));
    EXPECT_EQ(t.f.dialogs.saveRequests.size(), 2u);
    EXPECT_TRUE(t.f.dialogs.messages.empty());

    // A write-protected list stays as it was, although the rename of a new file over it would
    // need only the folder's permission (as a user without privileges: root writes through
    // permission bits).
    if (!test::IsRoot()) return;
    ::chmod(t.f.dir.path().c_str(), 0755);
    test::HandToUnprivileged(t.f.dir.path());
    const std::string old = t.f.dir.write("old.zul", "/m/old.avi\r\n");
    test::HandToUnprivileged(old);
    ::chmod(old.c_str(), 0444);
    t.f.dialogs.fileAnswers.emplace_back(old);
    EXPECT_TRUE(test::RunUnprivileged([&t] {
        t.w.mnuListSave.click();
        return true;
    }));
    EXPECT_EQ(t.f.dir.read("old.zul"), "/m/old.avi\r\n");
}

// The peak of this process's resident memory since ResetPeakMemory, in KiB.
long PeakMemoryKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A big file that is no list, picked under "all files" by mistake, is read in bounded blocks:
// its bytes never all sit in memory, and the program goes on.
TEST(ListFileCommands, LoadingAHugeFileThatIsNoListTakesLittleMemory) {
    ListFixture t({"/m/a.avi"});
    const auto peakOfLoad = [&t](const std::string& path) {
        ResetPeakMemory();
        t.f.dialogs.fileAnswers.emplace_back(path);
        t.w.mnuListLoad.click();
        return PeakMemoryKiB();
    };
    constexpr off_t kGiB = off_t{1} << 30;
    const std::string sparse = t.f.dir.write("movie.avi", "");  // 2 GB of NUL bytes, no line end
    ASSERT_EQ(::truncate(sparse.c_str(), 2 * kGiB), 0);
    // 1 GB of one line, then a list entry.
    const std::string line = t.f.dir.write("line.m3u", "/x");
    ASSERT_EQ(::truncate(line.c_str(), kGiB), 0);
    std::ofstream(line, std::ios::app) << "\r\n/m/after.avi\r\n";

    const long empty = peakOfLoad(t.f.dir.write("empty.zul", ""));
    const long movie = peakOfLoad(sparse);
    EXPECT_TRUE(t.list.empty());
    const long oneLine = peakOfLoad(line);
    EXPECT_EQ(t.list.texts(), (Entries{"/m/after.avi"}));
    EXPECT_EQ(t.f.main().Label4.caption(), "/1");
    std::printf("peak memory: empty list %ld KiB, 2 GB sparse file %+ld KiB, 1 GB line %+ld KiB\n",
                empty, movie - empty, oneLine - empty);
    EXPECT_LT(movie - empty, 64 * 1024);
    EXPECT_LT(oneLine - empty, 64 * 1024);
}

}  // namespace
}  // namespace zuk
