#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assoc/desktop_data.h"
#include "assoc/desktop_files.h"
#include "assoc/desktop_links.h"
#include "support/fake_mime_database.h"
#include "support/temp_dir.h"

namespace zuk {
namespace {

const char* const kMimeApps = "home/.config/mimeapps.list";
const char* const kEntry = "home/.local/share/applications/zuk.desktop";

struct Desktop {
    std::vector<std::string> apply(const std::vector<ExtensionChoice>& extensions) {
        DesktopLinks links(places, database);
        return links.apply(extensions);
    }
    std::string defaultOf(const std::string& type) const {
        const std::string text = dir.read(kMimeApps);
        const auto at = text.find("[Default Applications]");
        const auto line = text.find("\n" + type + "=", at);
        if (at == std::string::npos || line == std::string::npos) return "<none>";
        const auto start = line + type.size() + 2;
        return text.substr(start, text.find('\n', start) - start);
    }

    test::TempDir dir;
    test::FakeMimeDatabase database;
    DesktopPlaces places = test::HomePlaces(dir);
};

TEST(DesktopLinks, FirstLinkWritesTheEntryTheIconAndTheDefault) {
    Desktop d;
    d.dir.write(kMimeApps, "[Default Applications]\naudio/mpeg=other.desktop;\n");
    EXPECT_TRUE(d.apply({{".mp3", true}, {".wav", false}}).empty());

    EXPECT_EQ(d.defaultOf("audio/mpeg"), "zuk.desktop;other.desktop;");
    EXPECT_EQ(d.defaultOf("audio/x-wav"), "<none>");
    EXPECT_EQ(d.dir.read(kEntry), DesktopEntryText(d.dir.file("zuk")));
    EXPECT_NE(d.dir.read("home/.local/share/icons/hicolor/scalable/apps/zuk.svg"), "<missing>");
    EXPECT_EQ(d.dir.read("home/.config/zuk/mimeapps.bak"),
              "[Default Applications]\naudio/mpeg=other.desktop;\n\n[Added Associations]\n"
              "audio/mpeg=\n");
    EXPECT_TRUE(d.database.updates.empty());  // the database knows ".mp3"

    EXPECT_TRUE(d.apply({{".mp3", false}}).empty());
    EXPECT_EQ(d.defaultOf("audio/mpeg"), "other.desktop;");
}

TEST(DesktopLinks, TypesTheDatabaseLacksComeFromThePlayersPackage) {
    Desktop d;
    EXPECT_TRUE(d.apply({{".zul", true}, {".dat", false}}).empty());
    EXPECT_EQ(d.dir.read("home/.local/share/mime/packages/zuk-mime.xml").find("*.zul") !=
                  std::string::npos,
              true);
    EXPECT_EQ(d.database.updates, std::vector<std::string>{d.dir.file("home/.local/share/mime/")});
    EXPECT_EQ(d.defaultOf("audio/x-zuk-playlist"), "zuk.desktop;");
    // Once installed, the database knows the type: no second update.
    EXPECT_TRUE(d.apply({{".zul", true}}).empty());
    EXPECT_EQ(d.database.updates.size(), 1u);
}

TEST(DesktopLinks, AFailedDatabaseUpdateIsReportedAndTheRestIsDone) {
    Desktop d;
    d.database.failure = "update-mime-database が見つかりません";
    const auto problems = d.apply({{".zul", true}, {".mp3", true}});
    EXPECT_EQ(problems, std::vector<std::string>{"update-mime-database が見つかりません"});
    EXPECT_EQ(d.defaultOf("audio/mpeg"), "zuk.desktop;");
}

TEST(DesktopLinks, ASharedTypeStaysLinkedWhileOneOfItsExtensionsIs) {
    Desktop d;
    d.dir.write(kMimeApps, "[Default Applications]\nvideo/mpeg=v.desktop;\n");
    d.apply({{".mpg", true}, {".mpe", false}, {".mpeg", false}});
    EXPECT_EQ(d.defaultOf("video/mpeg"), "zuk.desktop;v.desktop;");
    d.apply({{".mpg", false}, {".mpe", false}, {".mpeg", true}});
    EXPECT_EQ(d.defaultOf("video/mpeg"), "zuk.desktop;v.desktop;");
    d.apply({{".mpg", false}, {".mpe", false}, {".mpeg", false}});
    EXPECT_EQ(d.defaultOf("video/mpeg"), "v.desktop;");
}

TEST(DesktopLinks, AnInstalledEntryOfThisPlayerIsUsedAsItIs) {
    for (const bool ours : {true, false}) {
        SCOPED_TRACE(ours);
        Desktop d;
        d.dir.write("usr/share/applications/zuk.desktop",
                    DesktopEntryText(ours ? d.dir.file("zuk") : "/usr/bin/zuk"));
        d.apply({{".mp3", true}});
        EXPECT_EQ(d.dir.read(kEntry) == "<missing>", ours);
        EXPECT_EQ(d.defaultOf("audio/mpeg"), "zuk.desktop;");
    }
}

TEST(DesktopLinks, TheSessionsOwnListStepsAsideWhileThePlayerIsLinked) {
    Desktop d;
    d.places.desktops = {"kde"};
    const std::string kde = "[Default Applications]\naudio/mpeg=other.desktop;\n";
    d.dir.write("home/.config/kde-mimeapps.list", kde);
    d.dir.write("home/.config/gnome-mimeapps.list", kde);  // another session's: not read
    DesktopLinks links(d.places, d.database);
    EXPECT_FALSE(links.playerIsDefault("audio/mpeg"));
    EXPECT_TRUE(links.apply(std::vector<ExtensionChoice>{{".mp3", true}}).empty());
    EXPECT_TRUE(links.playerIsDefault("audio/mpeg"));
    EXPECT_EQ(d.dir.read("home/.config/kde-mimeapps.list"),
              "[Default Applications]\naudio/mpeg=\n");
    EXPECT_EQ(d.dir.read("home/.config/gnome-mimeapps.list"), kde);
    EXPECT_NE(d.dir.read("home/.config/zuk/mimeapps.bak").find("other.desktop;"),
              std::string::npos);

    EXPECT_TRUE(links.apply(std::vector<ExtensionChoice>{{".mp3", false}}).empty());
    EXPECT_FALSE(links.playerIsDefault("audio/mpeg"));
    EXPECT_EQ(d.dir.read("home/.config/kde-mimeapps.list"), kde);
    EXPECT_EQ(d.dir.read(kMimeApps), "");
}

TEST(DesktopLinks, CheckNamesTheFirstFileThatCannotBeWrittenAndMakesNothing) {
    struct Obstacle {
        const char* name;
        std::string file;                    // a file where a folder belongs
        std::vector<ExtensionChoice> links;  // what is applied
        std::string named;                   // the path the problem names; empty: no problem
    };
    const Obstacle cases[] = {
        {"entry", "home/.local/share/applications", {{".mp3", true}}, kEntry},
        {"entry when only released", "home/.local/share/applications", {{".mp3", false}}, ""},
        {"MIME package",
         "home/.local/share/mime",
         {{".mp3", true}, {".zul", true}},
         "home/.local/share/mime/packages/zuk-mime.xml"},
        {"MIME package when the database knows the type",
         "home/.local/share/mime",
         {{".mp3", true}},
         ""},
        {"configuration folder",
         "home/.config",
         {{".mp3", false}, {".wav", true}},
         "home/.config/zuk/mimeapps.bak"},
    };
    for (const Obstacle& c : cases) {
        SCOPED_TRACE(c.name);
        Desktop d;
        d.dir.write(c.file, "");
        const auto problem = DesktopLinks(d.places, d.database).check(c.links);
        if (c.named.empty()) {
            EXPECT_EQ(problem, std::nullopt);
        } else {
            ASSERT_TRUE(problem);
            EXPECT_NE(problem->find(d.dir.file(c.named) + "\n"), std::string::npos) << *problem;
        }
        EXPECT_FALSE(std::filesystem::exists(d.dir.file("home/.local/share/icons")));
    }
    // A folder where mimeapps.list belongs.
    Desktop d;
    d.dir.write(std::string(kMimeApps) + "/x", "");
    const auto problem =
        DesktopLinks(d.places, d.database).check(std::vector<ExtensionChoice>{{".mp3", true}});
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find(d.dir.file(kMimeApps)), std::string::npos);
}

TEST(DesktopLinks, TheEntryOfAPlayerThatIsGoneGivesWayToTheInstalledOne) {
    for (const bool gone : {true, false}) {
        SCOPED_TRACE(gone);
        Desktop d;
        d.dir.write("usr/share/applications/zuk.desktop", DesktopEntryText(d.dir.file("zuk")));
        const std::string portable = d.dir.file("portable copy/zuk");
        if (!gone) d.dir.write("portable copy/zuk", "player");
        d.dir.write(kEntry, DesktopEntryText(portable));
        d.apply({{".mp3", true}});
        EXPECT_EQ(d.dir.read(kEntry), gone ? "<missing>" : DesktopEntryText(portable));
    }
}

TEST(DesktopFiles, ExecArgumentQuotesWhatTheLineReserves) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/usr/bin/zuk", "/usr/bin/zuk"},
        {"/home/a b/zuk", R"("/home/a b/zuk")"},
        {"/x/100%/zuk", "/x/100%%/zuk"},
        {R"(/x/$a"b\c/zuk)", R"("/x/\\$a\\"b\\\\c/zuk")"},
    };
    for (const auto& [path, argument] : cases) EXPECT_EQ(DesktopExecArgument(path), argument);
}

TEST(DesktopFiles, ExecProgramIsTheProgramTheArgumentWasMadeOf) {
    for (const std::string path : {"/usr/bin/zuk", "/home/a b/zuk", "/x/100%/zuk",
                                   R"(/x/$a"b\c/zuk)", "/x/tab\there/zuk", "zuk"})
        EXPECT_EQ(DesktopExecProgram(DesktopExecArgument(path) + " %f"), path);
    EXPECT_EQ(DesktopExecProgram(R"("/opt/x y/zuk" %U)"), "/opt/x y/zuk");
    EXPECT_EQ(DesktopExecProgram(""), "");
}

TEST(DesktopFiles, TheEntryRunsThePlayerAndListsEveryTypeItIsLinkedFor) {
    const std::string entry = DesktopEntryText("/opt/my player/zuk");
    EXPECT_EQ(DesktopExecLine(entry), R"("/opt/my player/zuk" %f)");
    // Menus and file managers leave the entry out once the player's folder is gone.
    EXPECT_NE(entry.find("\nTryExec=/opt/my player/zuk\n"), std::string::npos);
    const test::FakeMimeDatabase database;
    SystemFileTypes all = database.types;
    const SystemFileTypes own = PackageTypes(kMimePackage);
    EXPECT_EQ(own,
              (SystemFileTypes{{".dat", "video/x-vcd-dat"}, {".zul", "audio/x-zuk-playlist"}}));
    all.merge(SystemFileTypes(own));
    for (const auto& [extension, type] : all)
        EXPECT_NE(entry.find(type + ";"), std::string::npos) << extension;
}

}  // namespace
}  // namespace zuk
