#include <gtest/gtest.h>

#include <algorithm>

#include "platform/text_fields.h"
#include "playlist/list_file.h"
#include "support/temp_dir.h"

namespace zuk {
namespace {

using Entries = std::vector<std::string>;

TEST(ListFile, EntryReadingRule) {
    struct Case {
        const char* name;
        std::string bytes;
        Entries entries;
    } cases[] = {
        {"empty file", "", {}},
        {"lines", "/a.mp3\r\n/b.mp3\r\n", {"/a.mp3", "/b.mp3"}},
        {"last line without CR LF", "/a\r\n/b", {"/a", "/b"}},
        {"blank line in the middle", "/a\r\n\r\n/b\r\n", {"/a", "", "/b"}},
        {"only a line end", "\r\n", {""}},
        {"comma splits", "/x/a,b/c.mp3\r\n", {"/x/a", "b/c.mp3"}},
        {"leading blanks dropped", "  \t/a b.mp3\r\n", {"/a b.mp3"}},
        {"quoted path", "\"/a, b.mp3\"\r\n", {"/a, b.mp3"}},
        {"text after the closing quote", "\"/a\" junk,/b\r\n", {"/a", "/b"}},
        {"commas far apart", "\"/a,b\"\r\n/c\r\n/d,e\r\n/f\r\n", {"/a,b", "/c", "/d", "e", "/f"}},
        {"unterminated quote runs to the end", "\"/a\r\n/b", {"/a\r\n/b"}},
        {"extended M3U",
         "#EXTM3U\r\n#EXTINF:215,Artist - Title\r\n/m.mp3\r\n",
         {"#EXTM3U", "#EXTINF:215", "Artist - Title", "/m.mp3"}},
        {"LF and lone CR end lines too", "/a\n/b\r/c\n", {"/a", "/b", "/c"}},
        {"empty between commas", "a,,b", {"a", "", "b"}},
        {"comma before line end", "a,\r\nb", {"a", "", "b"}},
        {"NUL kept inside an entry", std::string("/a\0b\r\n", 6), {std::string("/a\0b", 4)}},
        {"file URLs are local files",
         "file:///m/a%20b.mp3\r\nfile://localhost/%E6%9B%B2.wav\r\n",
         {"/m/a b.mp3", "/曲.wav"}},
        {"Shift_JIS decoded", "/\x89\xB9\x8A\x79.mp3\r\n", {"/音楽.mp3"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseListEntries(c.bytes), c.entries) << c.name;
}

// A file is read in blocks: whatever the block size, the fields are those of the whole text,
// lines too long dropped alike. A small line limit makes every case cross it.
TEST(ListFile, ReadingInBlocksGivesTheFieldsOfTheWholeText) {
    const std::string texts[] = {
        "/a.mp3\r\n/b.mp3\r\n",
        "/a\r\n/b",
        "/x/a,b/c.mp3\r\n\r\n  /d\r\n",
        "\"/a, b.mp3\" junk,/b\r\n\"/c\r\n/d\"\r\n",
        "\"/unterminated\r\n/b",
        "a,,b,\r\nc,",
        "/a\n/b\r/c\r\n\r\r\n\n",
        "/long line that is too long\r\n/ok\r\n/exactly\r/ninebyte\n/x",
        "/ok\r\n\"/quoted run, too long\r\n/c\"\r\n/d\r\n",
        "   \r\n\t\r\n,\r\n",
    };
    constexpr std::size_t kLine = 8;
    const auto into = [](Entries& out) {
        return [&out](const TextFieldView& f) {
            out.push_back(std::string(f.text) + (f.emptyLine ? "|empty" : ""));
        };
    };
    for (const std::string& text : texts) {
        Entries expected;
        TextFieldReader whole(TrailingBlanks::Keep, kNoLimit, kLine, into(expected));
        whole.read(text, true);
        for (std::size_t block = 1; block <= text.size(); ++block) {
            Entries fields;
            TextFieldReader reader(TrailingBlanks::Keep, kNoLimit, kLine, into(fields));
            std::string pending;  // as the file reader holds it: what was left, then a block
            for (std::size_t at = 0;;) {
                const std::string_view next = std::string_view(text).substr(at, block);
                at += next.size();
                pending += next;
                const bool atEnd = next.empty();
                const std::size_t used = reader.read(pending, atEnd);
                if (atEnd) break;
                pending.erase(0, used);
                ASSERT_LE(pending.size(), kLine + 1) << text;  // never more than one line
            }
            EXPECT_EQ(fields, expected) << text << " in blocks of " << block;
        }
    }
}

TEST(ListFile, LinesLongerThanTheLimitAreSkipped) {
    const std::string longest(kMaxListLine, 'x');
    const std::string bytes = "/a\r\n" + longest + "\r\n" + longest + "y,/z\r\n/b";
    EXPECT_EQ(ParseListEntries(bytes), (Entries{"/a", longest, "/b"}));
}

// File names are bytes: a field that is no UTF-8 stays as it is when it names a file or is no
// CP932 text; the rest is decoded as CP932, as lists written on other systems are.
TEST(ListFile, EntriesThatAreNoUtf8KeepTheirBytes) {
    test::TempDir dir;
    const std::string cp932Name = dir.write("\x89\xB9\x8A\x79.mp3", "");  // "音楽" as CP932
    const Entries written = {cp932Name, "/m/caf\xe9.mp3", dir.file("\x8B\xC8.mp3"),
                             "/m/\xff\xfe.avi"};
    ASSERT_TRUE(WriteListFile(dir.file("l.zul"), written));
    EXPECT_EQ(ReadListFile(dir.file("l.zul")).entries,
              (Entries{cp932Name, "/m/caf\xe9.mp3", dir.file("曲.mp3"), "/m/\xff\xfe.avi"}));
}

// A list of several read blocks: a first block of UTF-8 entries alone, then every other entry
// CP932. Each CP932 entry is decoded, whatever the block before it held.
TEST(ListFile, Cp932EntriesAfterAUtf8BlockAreDecoded) {
    test::TempDir dir;
    Entries written;
    Entries read;
    for (int i = 0; i < 8000; ++i) {
        const std::string number = std::to_string(i);
        const bool cp932 = i >= 4000 && i % 2 == 1;  // the first 4000 fill more than a block
        written.push_back((cp932 ? "/music/\x8B\xC8" : "/music/曲") + number + ".mp3");
        read.push_back("/music/曲" + number + ".mp3");
    }
    ASSERT_TRUE(WriteListFile(dir.file("l.zul"), written));
    EXPECT_EQ(ReadListFile(dir.file("l.zul")).entries, read);
}

TEST(ListFile, StopsAtTheEntryLimit) {
    std::string bytes;
    for (int i = 0; i < 40000; ++i) bytes += "/f" + std::to_string(i) + "\r\n";
    const TextList entries = ParseListEntries(bytes, 32767);
    ASSERT_EQ(entries.size(), 32767);
    EXPECT_EQ(entries[32766], "/f32766");
}

TEST(ListFile, WriterRoundTripsWhatTheReaderTakes) {
    test::TempDir dir;
    const Entries entries = {"/music/曲.mp3", "", "/a b/c.wav"};
    ASSERT_TRUE(WriteListFile(dir.file("l.zul"), entries));
    EXPECT_EQ(dir.read("l.zul"), "/music/曲.mp3\r\n\r\n/a b/c.wav\r\n");
    const ListFileRead read = ReadListFile(dir.file("l.zul"));
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.entries, entries);

    ASSERT_TRUE(WriteListFile(dir.file("empty.zul"), {}));
    EXPECT_EQ(dir.read("empty.zul"), "");
    EXPECT_FALSE(ReadListFile(dir.file("missing.zul")).ok);
}

}  // namespace
}  // namespace zuk
