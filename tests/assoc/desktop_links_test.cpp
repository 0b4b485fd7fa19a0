#include <gtest/gtest.h>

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
    std::vector<std::string> apply(const std::vector<ExtensionLink>& extensions) {
        DesktopLinks links(test::HomePlaces(dir), database);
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
              "[Default Applications]\naudio/mpeg=other.desktop;\n");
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

TEST(DesktopLinks, CheckNamesWhatCannotBeWritten) {
    Desktop d;
    DesktopLinks links(test::HomePlaces(d.dir), d.database);
    // A file where the applications folder belongs: only linking needs it.
    d.dir.write("home/.local/share/applications", "");
    EXPECT_EQ(links.check(false), std::nullopt);
    ASSERT_TRUE(links.check(true));
    EXPECT_NE(links.check(true)->find(d.dir.file(kEntry)), std::string::npos);
    // A folder where mimeapps.list belongs.
    d.dir.write(std::string(kMimeApps) + "/x", "");
    ASSERT_TRUE(links.check(false));
    EXPECT_NE(links.check(false)->find(d.dir.file(kMimeApps)), std::string::npos);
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

TEST(DesktopFiles, TheEntryRunsThePlayerAndListsEveryTypeItIsLinkedFor) {
    const std::string entry = DesktopEntryText("/opt/my player/zuk");
    EXPECT_EQ(DesktopExecLine(entry), R"("/opt/my player/zuk" %f)");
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
