#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace zuk {
namespace {

using test::TempDir;

TEST(Files, FileExistsOnlyForReadableFiles) {
    TempDir dir;
    dir.write("a.txt", "x");
    dir.write("sub/b.txt", "");
    EXPECT_TRUE(FileExists(dir.file("a.txt")));
    EXPECT_TRUE(FileExists(dir.file("sub/b.txt")));  // empty but openable
    EXPECT_FALSE(FileExists(dir.file("sub")));       // a folder is no file
    EXPECT_FALSE(FileExists(dir.file("missing")));
    EXPECT_FALSE(FileExists(""));
}

TEST(Files, WritabilityProbeNeverEmptiesOrCreatesAFile) {
    TempDir dir;
    dir.write("zuk.ini", "keep me");
    EXPECT_TRUE(ReadOnly(dir.file("zuk.ini")));
    EXPECT_EQ(dir.read("zuk.ini"), "keep me");
    EXPECT_TRUE(ReadOnly(dir.file("new.ini")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("new.ini")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    EXPECT_FALSE(ReadOnly(dir.file("nofolder/zuk.ini")));
}

// A folder "user/" in dir that belongs to the unprivileged user, holding a file of theirs
// that they have write-protected (0444); gives that file's path.
std::string UnprivilegedFolderWithFrozenFile(const TempDir& dir, const std::string& name) {
    ::chmod(dir.path().c_str(), 0755);
    const std::string folder = dir.path() + "user/";
    std::filesystem::create_directory(folder);
    test::HandToUnprivileged(folder);
    std::string frozen = dir.write("user/" + name, "old");
    test::HandToUnprivileged(frozen);
    ::chmod(frozen.c_str(), 0444);
    return frozen;
}

TEST(Files, WritabilityProbeAsAnUnprivilegedUser) {
    if (!test::IsRoot()) GTEST_SKIP() << "needs root to drop privileges";
    TempDir dir;
    const std::string frozen = UnprivilegedFolderWithFrozenFile(dir, "frozen.ini");
    const std::string open = dir.write("user/open.ini", "old");
    test::HandToUnprivileged(open);
    const std::string lockedFolder = dir.write("locked/zuk.ini", "old");  // root's folder

    EXPECT_TRUE(test::RunUnprivileged([&] { return !ReadOnly(frozen); }));
    EXPECT_TRUE(test::RunUnprivileged([&] { return ReadOnly(open); }));
    EXPECT_TRUE(test::RunUnprivileged([&] { return !ReadOnly(lockedFolder); }));
    EXPECT_TRUE(test::RunUnprivileged([&] { return !WriteFileAtomically(lockedFolder, "new"); }));
    EXPECT_EQ(dir.read("user/frozen.ini"), "old");
    EXPECT_EQ(dir.read("locked/zuk.ini"), "old");
}

TEST(Files, AtomicWriteReplacesWholeAndKeepsPermissions) {
    TempDir dir;
    const std::string path = dir.write("list.zul", "old content");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(dir.read("list.zul"), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    ASSERT_TRUE(WriteFileAtomically(path, ""));
    EXPECT_EQ(dir.read("list.zul"), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}),
              1);  // no temp left
    EXPECT_FALSE(WriteFileAtomically(dir.file("no/such/folder.zul"), "x"));
}

// A save over a file this user may not write fails and leaves it as it was, although the
// rename alone would need only the folder's permission.
TEST(Files, AtomicWriteLeavesAWriteProtectedFileAlone) {
    if (!test::IsRoot()) GTEST_SKIP() << "needs root to drop privileges";
    TempDir dir;
    const std::string frozen = UnprivilegedFolderWithFrozenFile(dir, "frozen.zul");
    const std::string folder = dir.path() + "user/";
    const std::string link = folder + "link.zul";
    ASSERT_EQ(::symlink("frozen.zul", link.c_str()), 0);

    EXPECT_TRUE(test::RunUnprivileged([&] { return !WriteFileAtomically(frozen, "new"); }));
    EXPECT_TRUE(test::RunUnprivileged([&] { return !WriteFileAtomically(link, "new"); }));
    EXPECT_TRUE(test::RunUnprivileged([&] { return !ReadOnly(link); }));
    EXPECT_EQ(dir.read("user/frozen.zul"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);  // no temp
}

// A link (users keep their files in a dotfiles folder) stays a link: the file it leads to is
// written atomically beside itself and keeps its permission bits.
TEST(Files, AtomicWriteFollowsLinksToTheirFile) {
    TempDir dir;
    const std::string real = dir.write("dotfiles/zuk.ini", "old");
    ::chmod(real.c_str(), 0600);
    const std::string link = dir.file("zuk.ini");
    ASSERT_EQ(::symlink("dotfiles/zuk.ini", link.c_str()), 0);
    const std::string second = dir.file("second.ini");  // a chain: second -> zuk.ini -> file
    ASSERT_EQ(::symlink(link.c_str(), second.c_str()), 0);

    EXPECT_TRUE(ReadOnly(second));
    ASSERT_TRUE(WriteFileAtomically(second, "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_symlink(second));
    EXPECT_EQ(dir.read("dotfiles/zuk.ini"), "new");
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("dotfiles")), {}), 1);

    // A dangling link gets its file; a loop of links is refused.
    const std::string dangling = dir.file("new.zul");
    ASSERT_EQ(::symlink("dotfiles/new.zul", dangling.c_str()), 0);
    ASSERT_TRUE(WriteFileAtomically(dangling, "list"));
    EXPECT_TRUE(std::filesystem::is_symlink(dangling));
    EXPECT_EQ(dir.read("dotfiles/new.zul"), "list");
    ASSERT_EQ(::symlink("loop2", dir.file("loop1").c_str()), 0);
    ASSERT_EQ(::symlink("loop1", dir.file("loop2").c_str()), 0);
    EXPECT_FALSE(ReadOnly(dir.file("loop1")));
    EXPECT_FALSE(WriteFileAtomically(dir.file("loop1"), "x"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("loop1")));

    // Files of the program's own replace a link instead.
    ASSERT_TRUE(WriteFileAtomically(link, "own", LinkRule::Replace));
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    EXPECT_EQ(dir.read("zuk.ini"), "own");
    EXPECT_EQ(dir.read("dotfiles/zuk.ini"), "new");
}

TEST(Files, ReadWholeFileRefusesFoldersAndMissingFiles) {
    TempDir dir;
    dir.write("f", std::string("a\0b", 3));
    EXPECT_EQ(ReadWholeFile(dir.file("f")), std::string("a\0b", 3));
    EXPECT_FALSE(ReadWholeFile(dir.path()).has_value());
    EXPECT_FALSE(ReadWholeFile(dir.file("missing")).has_value());
}

// A FIFO where a file is expected: the readers do not wait for a writer that never comes (it
// reads as empty), yet a pipe that is written, as a shell's process substitution, reads whole.
// An endless device ends at the limit instead of filling the memory.
TEST(Files, ReadersNeitherWaitOnAFifoNorReadAnEndlessDevice) {
    TempDir dir;
    const std::string fifo = dir.file("zuk.ini");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ReadWholeFile(fifo), "");
    std::string blocks = "unread";
    EXPECT_TRUE(ReadInBlocks(fifo, [&](std::string_view pending, bool) {
        blocks = pending;
        return std::optional<std::size_t>(pending.size());
    }));
    EXPECT_EQ(blocks, "");

    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string text = "\"Check1.Value\",1\r\n";
    ASSERT_EQ(::write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(ends[1]);
    EXPECT_EQ(ReadWholeFile("/dev/fd/" + std::to_string(ends[0])), text);
    ::close(ends[0]);

    EXPECT_FALSE(ReadWholeFile("/dev/zero").has_value());
}

}  // namespace
}  // namespace zuk
