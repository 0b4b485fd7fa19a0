#include "practice/kept_sections_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/temp_dir.h"

namespace zuk {
namespace {

using namespace std::string_literals;
using State = KeptSectionsRead::State;

// The files read in one line: "path: name start-end, ..." per file, joined by " | ".
std::string Text(const KeptSectionsRead& read) {
    std::string out;
    for (const KeptFile& f : read.files) {
        if (!out.empty()) out += " | ";
        out += f.path + ":";
        for (const KeptSection& s : f.sections) out += " " + s.name + " " + s.start + "-" + s.end;
    }
    return out;
}

const std::string kFileA = "[File]\r\nPath=/m/a.mp3\r\nSize=10\r\nHead=00000000000000aa\r\n";
const std::string kOne = "[Section]\r\nName=one\r\nStart=1.00\r\nEnd=2.00\r\n";

// What the program writes, byte for byte, and what it reads back: the same.
TEST(KeptSectionsFile, WrittenAsTextAndReadBackTheSame) {
    KeptSection hello{"hello 挨拶", "2.00", "4.50", "0.8", {}};
    hello.values.count = "";
    hello.values.rest = "1.5";
    hello.values.trainerOn = true;
    const KeptSection bare{"", "0.00", "1.25", std::nullopt, {}};
    const std::vector<KeptFile> files = {
        {"/m/line\nbreak.mp3", {123456, 0xabc}, {hello, bare}},
        {"/m/none.avi", {1, 2}, {}},  // nothing kept: left out
        {"/m/b.avi", {7, 0xffffffffffffffff}, {bare}},
    };
    const std::string text = FormatKeptSections(files);
    EXPECT_EQ(text,
              "[File]\r\nPath=/m/line?break.mp3\r\nSize=123456\r\nHead=0000000000000abc\r\n"
              "[Section]\r\nName=hello 挨拶\r\nStart=2.00\r\nEnd=4.50\r\nSpeed=0.8\r\n"
              "Count.Text=\r\nRest.Text=1.5\r\nTrainerOn.Value=1\r\n"
              "[Section]\r\nName=\r\nStart=0.00\r\nEnd=1.25\r\n"
              "\r\n"
              "[File]\r\nPath=/m/b.avi\r\nSize=7\r\nHead=ffffffffffffffff\r\n"
              "[Section]\r\nName=\r\nStart=0.00\r\nEnd=1.25\r\n");
    const KeptSectionsRead read = ParseKeptSections(text);
    EXPECT_EQ(read.state, State::Good);
    ASSERT_EQ(read.files.size(), 2u);
    EXPECT_EQ(read.files[0].sections[0], hello);
    // A section without a name is named by its bounds.
    EXPECT_EQ(read.files[0].sections[1].name, "0.00 - 1.25");
    EXPECT_EQ(read.files[1].identity, (FileIdentity{7, 0xffffffffffffffff}));
}

// Whatever is not understood makes the file damaged; every good block is kept all the same.
TEST(KeptSectionsFile, DamageIsFoundAndGoodBlocksKept) {
    const struct {
        const char* what;
        std::string bytes;
        State state;
        const char* files;
    } cases[] = {
        {"empty", "", State::Good, ""},
        {"blanks, LF and CR line ends, letter case",
         "  [file] \nPATH = /m/a.mp3\rsize=10\nhead=00000000000000AA\n\n [SECTION]\nname= x \n"
         "start=1\nend=2.5\ncount.text=3\n",
         State::Good, "/m/a.mp3: x 1-2.5"},
        {"two blocks of one file are one file",
         kFileA + kOne + "[File]\r\nPath=/m/moved.mp3\r\nSize=10\r\nHead=00000000000000aa\r\n" +
             "[Section]\r\nName=two\r\nStart=3\r\nEnd=4\r\n",
         State::Good, "/m/a.mp3: one 1.00-2.00 two 3-4"},
        {"an unknown key", kFileA + "Colour=red\r\n"s + kOne, State::Damaged,
         "/m/a.mp3: one 1.00-2.00"},
        {"a line that is no key", kFileA + "garbage\r\n"s + kOne, State::Damaged,
         "/m/a.mp3: one 1.00-2.00"},
        {"a section before any file", kOne + std::string(kFileA) + kOne, State::Damaged,
         "/m/a.mp3: one 1.00-2.00"},
        {"a file without its head", "[File]\r\nPath=/m/x\r\nSize=1\r\n"s + kOne + kFileA + kOne,
         State::Damaged, "/m/a.mp3: one 1.00-2.00"},
        {"bad size and head",
         "[File]\r\nPath=/m/x\r\nSize=-1\r\nHead=abc\r\n"s + kOne +
             "[File]\r\nPath=/m/y\r\nSize=99999999999999999999\r\nHead=00000000000000aa\r\n" + kOne,
         State::Damaged, ""},
        {"bounds out of order, missing, not numbers",
         kFileA + "[Section]\r\nStart=2\r\nEnd=1\r\n[Section]\r\nStart=1\r\n"s +
             "[Section]\r\nStart=1e2\r\nEnd=300\r\n[Section]\r\nStart=-1\r\nEnd=3\r\n" + kOne,
         State::Damaged, "/m/a.mp3: one 1.00-2.00"},
        {"values the window does not take",
         kFileA + "[Section]\r\nStart=1\r\nEnd=2\r\nSpeed=3\r\nCount.Text=1.5\r\n"s +
             "mnuSetPractice.Checked=1\r\n",
         State::Damaged, "/m/a.mp3: 1 - 2 1-2"},
        {"binary junk and a line too long",
         kFileA + "\x01\xff\xfe=\x7f\r\n"s + std::string(kMaxKeptSectionsLine + 1, 'x') + "\r\n" +
             kOne,
         State::Damaged, "/m/a.mp3: one 1.00-2.00"},
        {"a line too long alone", kFileA + kOne + std::string(kMaxKeptSectionsLine + 1, 'x'),
         State::Damaged, "/m/a.mp3: one 1.00-2.00"},
        {"cut off in the middle of a section", kFileA + "[Section]\r\nName=cut\r\nStart=1"s,
         State::Damaged, "/m/a.mp3:"},
    };
    for (const auto& c : cases) {
        const KeptSectionsRead read = ParseKeptSections(c.bytes);
        EXPECT_EQ(read.state, c.state) << c.what;
        EXPECT_EQ(Text(read), c.files) << c.what;
    }
}

// The file is read in bounded memory: beyond its limit it counts as damaged, with what came
// before; a link to an endless device ends too. A missing file is no damage, a folder cannot
// be read.
TEST(KeptSectionsFile, ReadWithinItsLimit) {
    test::TempDir dir;
    const std::string big =
        dir.write("big", kFileA + std::string(kOne) + std::string(2 * kMaxKeptSectionsFile, '\n') +
                             "[Section]\r\nStart=5\r\nEnd=6\r\n");
    KeptSectionsRead read = ReadKeptSections(big);
    EXPECT_EQ(read.state, State::Damaged);
    EXPECT_EQ(Text(read), "/m/a.mp3: one 1.00-2.00");
    const std::string endless = dir.file("endless");
    ASSERT_EQ(::symlink("/dev/zero", endless.c_str()), 0);
    EXPECT_EQ(ReadKeptSections(endless).state, State::Damaged);
    EXPECT_EQ(ReadKeptSections(dir.file("missing")).state, State::Missing);
    EXPECT_EQ(ReadKeptSections(dir.path()).state, State::Unreadable);
    const std::string good = dir.write("good", kFileA + std::string(kOne));
    EXPECT_EQ(ReadKeptSections(good).state, State::Good);
}

// A damaged file is moved aside under a name that no earlier one holds.
TEST(KeptSectionsFile, KeptAsideUnderAFreeName) {
    test::TempDir dir;
    const std::string path = dir.file(kKeptSectionsFile);
    for (const char* expected : {".damaged", ".damaged-2", ".damaged-3"}) {
        dir.write(kKeptSectionsFile, expected);
        EXPECT_EQ(KeepAside(path), path + expected);
        EXPECT_EQ(dir.read(std::string(kKeptSectionsFile) + expected), expected);
    }
    EXPECT_EQ(KeepAside(dir.file("missing")), std::nullopt);
}

TEST(KeptSectionsFile, NamesAreKeptOnOneLine) {
    const std::string longName = std::string(kMaxSectionName - 1, 'a') + "挨";
    const struct {
        std::string name;
        std::string kept;
    } cases[] = {
        {"  greeting ", "greeting"},
        {"two\r\nlines\tand\x7f", "two  lines and"},
        {longName, std::string(kMaxSectionName - 1, 'a')},
        {std::string(kMaxSectionName + 5, 'b'), std::string(kMaxSectionName, 'b')},
        {std::string(kMaxSectionName - 1, 'c') + " d", std::string(kMaxSectionName - 1, 'c')},
    };
    for (const auto& c : cases) EXPECT_EQ(KeepableName(c.name), c.kept) << c.name;
}

}  // namespace
}  // namespace zuk
