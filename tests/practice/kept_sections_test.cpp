#include "practice/kept_sections.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "playback/open_media.h"
#include "playlist/list_commands.h"
#include "practice/file_identity.h"
#include "practice/kept_sections_file.h"
#include "support/program_fixture.h"
#include "support/unprivileged.h"

namespace zuk {
namespace {

using test::ProgramFixture;

// Media files of a test, kept apart from the program's folders so that they outlive a session.
struct Media {
    test::TempDir dir;
    std::string make(const std::string& name, const std::string& bytes = "RIFF media bytes") {
        return dir.write(name, bytes);
    }
};

// The program run on fakes, with helpers that act in the practice window as a learner does.
struct Session {
    ProgramFixture f;
    explicit Session(const std::string& keptFile = {}) {
        if (!keptFile.empty()) f.dir.write(kKeptSectionsFile, keptFile);
        f.start();
        f.player.length = 60;
    }
    KeptSectionsFrame& k() { return f.program->Practice.Kept; }
    PracticeWindow& w() { return f.program->Practice; }
    RemoteWindow& r() { return f.program->Remote; }
    // Opens a file and lets the player finish opening it.
    void open(const std::string& path) {
        OpenMedia(*f.program, path);
        f.player.advance();
    }
    void add(const char* start, const char* end, const char* count = "") {
        r().Text1.setText(start);
        r().Text2.setText(end);
        w().Count.setText(count);
        k().Add.click();
    }
    void pick(int index) {
        k().List.setCurrentIndex(index);
        k().List.doubleClick();
    }
    std::vector<std::string> names() { return {k().List.texts().begin(), k().List.texts().end()}; }
    std::string kept() { return f.dir.read(kKeptSectionsFile); }
};

using Names = std::vector<std::string>;

// A section added is kept with its file, under its bounds, with the window's count, rest,
// trainer and the speed; it is written at once, and shows whenever the file opens again.
TEST(KeptSections, AddedToTheFileAndShownWhenItOpensAgain) {
    Media media;
    const std::string a = media.make("a.avi", "first file");
    const std::string b = media.make("b.avi", "another one");
    Session session;
    EXPECT_FALSE(session.k().Add.enabled());  // nothing plays
    session.open(a);
    EXPECT_TRUE(session.k().Add.enabled());
    EXPECT_FALSE(session.k().Rename.enabled());
    session.w().Rest.setText("1.5");
    session.f.main().Slider1.setValue(8);
    session.add("2", "4.5", "3");
    EXPECT_EQ(session.names(), Names{"2.00 - 4.50"});
    EXPECT_EQ(session.k().List.currentIndex(), 0);
    EXPECT_TRUE(session.k().Rename.enabled());
    const std::optional<FileIdentity> id = IdentifyFile(a);
    ASSERT_TRUE(id);
    char head[17];
    std::snprintf(head, sizeof head, "%016llx", static_cast<unsigned long long>(id->head));
    EXPECT_EQ(session.kept(),
              "[File]\r\nPath=" + a + "\r\nSize=10\r\nHead=" + head +
                  "\r\n[Section]\r\nName=2.00 - 4.50\r\nStart=2.00\r\nEnd=4.50\r\n"
                  "Speed=0.8\r\nCount.Text=3\r\nRest.Text=1.5\r\nFirstSpeed.Text=0.5\r\n"
                  "SpeedStep.Text=0.1\r\nTopSpeed.Text=1\r\nTrainerOn.Value=0\r\n");

    session.open(b);
    EXPECT_EQ(session.names(), Names{});
    session.add("1", "2");
    EXPECT_EQ(session.names(), Names{"1.00 - 2.00"});
    session.open(a);
    EXPECT_EQ(session.names(), Names{"2.00 - 4.50"});
    EXPECT_EQ(session.k().List.currentIndex(), -1);
    // No bounds, no section: told, nothing added.
    session.r().Text2.setText("0");
    session.k().Add.click();
    EXPECT_EQ(session.f.dialogs.messages.size(), 1u);
    EXPECT_EQ(session.names(), Names{"2.00 - 4.50"});
}

// Picking a section loads its bounds, count, rest, trainer and speed, turns section play on
// (repeated) and starts it over from its start.
TEST(KeptSections, PickingLoadsTheSectionAndItsSettings) {
    Media media;
    Session session;
    session.open(media.make("a.avi"));
    session.w().TrainerOn.setValue(1);
    session.w().FirstSpeed.setText("0.6");
    session.add("2", "4", "5");
    session.w().TrainerOn.setValue(0);
    session.f.main().Slider1.setValue(14);
    session.w().Rest.setText("2");
    session.add("10", "12.5");
    session.f.clock.advance(10);

    session.f.player.position = 30;
    session.pick(0);
    EXPECT_EQ(session.r().Text1.text(), "2.00");
    EXPECT_EQ(session.r().Text2.text(), "4.00");
    EXPECT_EQ(session.w().Count.text(), "5");
    EXPECT_EQ(session.w().Rest.text(), "0");
    EXPECT_TRUE(session.w().TrainerOn.ticked());
    EXPECT_EQ(session.w().FirstSpeed.text(), "0.6");
    EXPECT_EQ(session.f.main().Slider1.value(), 10);
    EXPECT_TRUE(session.r().Check1.ticked());
    EXPECT_TRUE(session.r().Check2.ticked());
    EXPECT_DOUBLE_EQ(session.f.player.position, 2);
    // The player has the section at once, before the section timer's next tick.
    EXPECT_EQ(session.f.player.section, (Section{2, 4, Section::AtEnd::Pass}));
    session.f.clock.advance(10);
    EXPECT_EQ(session.w().Pass.caption(), "1/5");

    // Another one in the middle of the passes: its own count starts over.
    session.f.player.position = 4;
    session.f.player.held = true;
    session.f.clock.advance(10);
    EXPECT_EQ(session.w().Pass.caption(), "2/5");
    session.pick(1);
    EXPECT_EQ(session.w().Count.text(), "");
    EXPECT_EQ(session.w().Rest.text(), "2");
    EXPECT_FALSE(session.w().TrainerOn.ticked());
    EXPECT_EQ(session.f.main().Slider1.value(), 14);
    EXPECT_DOUBLE_EQ(session.f.player.position, 10);
    session.f.clock.advance(10);
    EXPECT_EQ(session.f.player.section, (Section{10, 12.5, Section::AtEnd::Pass}));
    EXPECT_EQ(session.w().Pass.caption(), "1/∞");
}

// Renaming, removing and reordering change the list and the file at once; what is cancelled or
// leads nowhere changes nothing.
TEST(KeptSections, RenameRemoveAndReorder) {
    Media media;
    Session session;
    session.open(media.make("a.avi"));
    for (const char* start : {"1", "2", "3"}) session.add(start, "9");
    test::ScriptedDialogs& dialogs = session.f.dialogs;
    const struct {
        const char* what;
        int current;
        std::function<void(Session&)> act;
        Names names;
        int currentAfter;
    } steps[] = {
        {"rename",
         0,
         [&dialogs](Session& r) {
             dialogs.inputAnswers.emplace_back("greeting\nhello");
             r.k().Rename.click();
         },
         {"greeting hello", "2.00 - 9.00", "3.00 - 9.00"},
         0},
        {"rename cancelled",
         1,
         [](Session& r) { r.k().Rename.click(); },
         {"greeting hello", "2.00 - 9.00", "3.00 - 9.00"},
         1},
        {"down",
         0,
         [](Session& r) { r.k().Down.click(); },
         {"2.00 - 9.00", "greeting hello", "3.00 - 9.00"},
         1},
        {"down from the last",
         2,
         [](Session& r) { r.k().Down.click(); },
         {"2.00 - 9.00", "greeting hello", "3.00 - 9.00"},
         2},
        {"up",
         2,
         [](Session& r) { r.k().Up.click(); },
         {"2.00 - 9.00", "3.00 - 9.00", "greeting hello"},
         1},
        {"up from the first",
         0,
         [](Session& r) { r.k().Up.click(); },
         {"2.00 - 9.00", "3.00 - 9.00", "greeting hello"},
         0},
        {"remove, answered no",
         1,
         [](Session& r) { r.k().Remove.click(); },
         {"2.00 - 9.00", "3.00 - 9.00", "greeting hello"},
         1},
        {"remove the last",
         2,
         [&dialogs](Session& r) {
             dialogs.messageAnswers.push_back(MessageResult::Yes);
             r.k().Remove.click();
         },
         {"2.00 - 9.00", "3.00 - 9.00"},
         1},
        {"nothing current",
         -1,
         [](Session& r) { r.k().Remove.click(); },
         {"2.00 - 9.00", "3.00 - 9.00"},
         -1},
    };
    for (const auto& step : steps) {
        session.k().List.setCurrentIndex(step.current);
        step.act(session);
        EXPECT_EQ(session.names(), step.names) << step.what;
        EXPECT_EQ(session.k().List.currentIndex(), step.currentAfter) << step.what;
        // The file holds the same, in the same order.
        Names kept;
        for (const KeptFile& f : ParseKeptSections(session.kept()).files)
            for (const KeptSection& s : f.sections) kept.push_back(s.name);
        EXPECT_EQ(kept, step.names) << step.what;
    }
    EXPECT_EQ(dialogs.inputs.at(0).defaultText, "1.00 - 9.00");
    EXPECT_EQ(dialogs.messages.at(0).text, "区間「3.00 - 9.00」を削除しますか？");

    // The last one removed: the file is no longer named in the kept file.
    dialogs.messageAnswers = {MessageResult::Yes, MessageResult::Yes};
    session.k().List.setCurrentIndex(0);
    session.k().Remove.click();
    session.k().Remove.click();
    EXPECT_EQ(session.kept(), "");
    EXPECT_FALSE(session.k().Remove.enabled());
}

// The sections come back after a restart, also when the file was moved and renamed since: it is
// known by its size and the hash of its beginning, and the kept file then names its new path. A
// file of the same size with another beginning is another file.
TEST(KeptSections, BackAfterARestartAndARename) {
    Media media;
    const std::string bytes(kIdentityHeadBytes + 1000, 'x');
    const std::string a = media.make("a.avi", bytes);
    std::string kept;
    {
        Session session;
        session.open(a);
        session.add("5", "6");
        session.f.main().requestClose();
        kept = session.kept();
    }
    const std::string moved = media.dir.file("sub/renamed.avi");
    std::filesystem::create_directories(media.dir.file("sub"));
    std::filesystem::rename(a, moved);
    std::string other = bytes;
    other[100] = 'y';
    std::string tail = bytes;
    tail.back() = 'y';  // beyond the first 64 KiB: the same file to us
    Session session(kept);
    const struct {
        std::string path;
        Names names;
    } cases[] = {{media.make("other.avi", other), {}},
                 {moved, {"5.00 - 6.00"}},
                 {media.make("tail.avi", tail), {"5.00 - 6.00"}},
                 {media.make("short.avi", bytes.substr(1)), {}},
                 {media.dir.file("missing.avi"), {}}};
    for (const auto& c : cases) {
        session.open(c.path);
        EXPECT_EQ(session.names(), c.names) << c.path;
    }
    EXPECT_NE(session.kept().find("Path=" + media.dir.file("tail.avi") + "\r\n"),
              std::string::npos);
    session.open(moved);
    EXPECT_NE(session.kept().find("Path=" + moved + "\r\n"), std::string::npos);
    EXPECT_EQ(session.f.dialogs.messages.size(), 0u);
}

// A damaged file is told once, moved aside and never emptied: what could be read stays and is
// written anew; the next start finds a good file and says nothing.
TEST(KeptSections, ADamagedFileIsToldOnceAndKeptAside) {
    Media media;
    const std::string a = media.make("a.avi");
    const std::optional<FileIdentity> id = IdentifyFile(a);
    ASSERT_TRUE(id);
    char head[17];
    std::snprintf(head, sizeof head, "%016llx", static_cast<unsigned long long>(id->head));
    const std::string damaged = "[File]\r\nPath=" + a + "\r\nSize=" + std::to_string(id->size) +
                                "\r\nHead=" + head +
                                "\r\n[Section]\r\nName=good\r\nStart=1\r\nEnd=2\r\n"
                                "\x01\xff damage\r\n[Section]\r\nName=bad\r\nStart=3\r\n";
    std::string rewritten;
    {
        Session session(damaged);
        ASSERT_EQ(session.f.dialogs.messages.size(), 1u);
        EXPECT_NE(
            session.f.dialogs.messages[0].text.find(kKeptSectionsFile + std::string(".damaged")),
            std::string::npos);
        EXPECT_EQ(session.f.dir.read(std::string(kKeptSectionsFile) + ".damaged"), damaged);
        rewritten = session.kept();
        EXPECT_NE(rewritten.find("Name=good"), std::string::npos);
        session.open(a);
        EXPECT_EQ(session.names(), Names{"good"});
    }
    Session again(rewritten);
    EXPECT_EQ(again.f.dialogs.messages.size(), 0u);
}

// A kept file that cannot be read is told of and never written over, whatever is changed.
TEST(KeptSections, AFileThatCannotBeReadIsLeftAlone) {
    Media media;
    ProgramFixture f;
    f.dir.write(std::string(kKeptSectionsFile) + "/inside", "a folder under the file's name");
    f.start();
    EXPECT_EQ(f.dialogs.messages.size(), 1u);
    OpenMedia(*f.program, media.make("a.avi"));
    f.player.advance();
    f.player.length = 60;
    f.program->Remote.Text1.setText("1");
    f.program->Remote.Text2.setText("2");
    f.program->Practice.Kept.Add.click();
    EXPECT_EQ(f.program->Practice.Kept.List.count(), 1);
    EXPECT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dir.read(std::string(kKeptSectionsFile) + "/inside"),
              "a folder under the file's name");
}

// A save that fails (here: a folder this user may not write) is told once a run; the sections
// stay in the window all the same.
TEST(KeptSections, AFailedSaveIsToldOnce) {
    if (!test::IsRoot()) GTEST_SKIP() << "needs root to drop privileges";
    Media media;
    Session session;
    session.open(media.make("a.avi"));
    EXPECT_TRUE(test::RunUnprivileged([&session] {
        session.add("1", "2");
        session.add("3", "4");
        return session.f.dialogs.messages.size() == 1 && session.k().List.count() == 2 &&
               session.kept() == "<missing>";
    }));
}

// Without kept sections nothing changes: no file is written, and "zuk.ini" is the same with
// sections kept as without.
TEST(KeptSections, WithoutSectionsNothingIsWritten) {
    Media media;
    const std::string a = media.make("a.avi");
    std::string ini[2];
    for (const bool keep : {false, true}) {
        Session session;
        session.open(a);
        session.r().Text1.setText("1");
        session.r().Text2.setText("2");
        if (keep) session.k().Add.click();
        session.f.main().requestClose();
        EXPECT_EQ(session.kept() == "<missing>", !keep);
        ini[keep] = session.f.dir.read("zuk.ini");
    }
    EXPECT_EQ(ini[1], ini[0]);
}

}  // namespace
}  // namespace zuk
