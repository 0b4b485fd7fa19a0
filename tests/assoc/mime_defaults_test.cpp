#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "assoc/mime_defaults.h"
#include "assoc/mimeapps_list.h"
#include "platform/ascii_case.h"

namespace zuk {
namespace {

// The lists of a GNOME session: its own "gnome-mimeapps.list", then "mimeapps.list".
UserMimeApps GnomeLists(const std::string& gnome, const std::string& common) {
    return {{"gnome-mimeapps.list", MimeAppsList(gnome)}, {"mimeapps.list", MimeAppsList(common)}};
}

// One edit of the lists: the texts before, the types linked then released, the texts after;
// the saved defaults before and after (not compared when not given).
struct Case {
    const char* name;
    std::string before;
    std::vector<std::string> link, release;
    std::string after;
    std::string savedBefore = {};
    std::optional<std::string> savedAfter = {};
    std::string gnomeBefore = {}, gnomeAfter = {};
};

const std::string kZukOnly =
    "[Default Applications]\naudio/mpeg=zuk.desktop;\n\n[Added Associations]\n"
    "audio/mpeg=zuk.desktop;\n";
const std::string kGnomeOther =
    "[Default Applications]\naudio/mpeg=other.desktop;\nvideo/mpeg=v.desktop;\n"
    "[Removed Associations]\naudio/mpeg=zuk.desktop;\n";
// kGnomeOther while the player is linked: the keys that would win over mimeapps.list are empty.
const std::string kGnomeAside =
    "[Default Applications]\naudio/mpeg=\nvideo/mpeg=v.desktop;\n[Removed Associations]\n"
    "audio/mpeg=\n";
const std::string kGnomeSaved =
    "[gnome-mimeapps.list Default Applications]\naudio/mpeg=other.desktop;\n\n"
    "[gnome-mimeapps.list Removed Associations]\naudio/mpeg=zuk.desktop;\n\n"
    "[Default Applications]\naudio/mpeg=\n\n[Added Associations]\naudio/mpeg=\n";

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"absent or empty file",
         "",
         {"audio/mpeg"},
         {},
         kZukOnly,
         "",
         "[Default Applications]\naudio/mpeg=\n\n[Added Associations]\naudio/mpeg=\n"},
        {"other groups stay and the new ones follow them",
         "[Removed Associations]\nvideo/mpeg=x.desktop;\n",
         {"audio/mpeg"},
         {},
         "[Removed Associations]\nvideo/mpeg=x.desktop;\n\n" + kZukOnly},
        {"the type's default and applications are saved and follow the player",
         "[Default Applications]\naudio/mpeg=other.desktop;\nvideo/mpeg=v.desktop;\n"
         "[Added Associations]\naudio/mpeg=other.desktop;\n",
         {"audio/mpeg"},
         {},
         "[Default Applications]\naudio/mpeg=zuk.desktop;other.desktop;\nvideo/mpeg=v.desktop;\n"
         "[Added Associations]\naudio/mpeg=zuk.desktop;other.desktop;\n",
         "",
         "[Default Applications]\naudio/mpeg=other.desktop;\n\n[Added Associations]\n"
         "audio/mpeg=other.desktop;\n"},
        {"the player already the default: nothing changes, the first saved default stays",
         kZukOnly,
         {"audio/mpeg"},
         {},
         kZukOnly,
         "[Default Applications]\naudio/mpeg=other.desktop;\n",
         "[Default Applications]\naudio/mpeg=other.desktop;\n"},
        {"foreign lines, line ends, blanks and a missing last line end are kept",
         "# mine\r\n[Default Applications]\r\nnot a key line\r\n[broken\r\n"
         "audio/mpeg = other.desktop;\r\n\r\n[X-Mine]\r\naudio/mpeg=keep;\r\naudio/mpeg=keep2;",
         {"audio/mpeg"},
         {},
         "# mine\r\n[Default Applications]\r\nnot a key line\r\n[broken\r\n"
         "audio/mpeg=zuk.desktop;other.desktop;\r\n\r\n[X-Mine]\r\naudio/mpeg=keep;\r\n"
         "audio/mpeg=keep2;\r\n\r\n[Added Associations]\r\naudio/mpeg=zuk.desktop;\r\n"},
        {"a byte-order mark: its group is read, and the mark is not written back",
         "\xEF\xBB\xBF[Default Applications]\r\naudio/mpeg=other.desktop;\r\n",
         {"audio/mpeg"},
         {},
         "[Default Applications]\r\naudio/mpeg=zuk.desktop;other.desktop;\r\n\r\n"
         "[Added Associations]\r\naudio/mpeg=zuk.desktop;\r\n",
         "",
         "[Default Applications]\naudio/mpeg=other.desktop;\n\n[Added Associations]\n"
         "audio/mpeg=\n"},
        {"a key given twice: the last counts and one line stays",
         "[Default Applications]\naudio/mpeg=a.desktop;\n[Default Applications]\n"
         "audio/mpeg=b.desktop;\n",
         {"audio/mpeg"},
         {},
         "[Default Applications]\naudio/mpeg=zuk.desktop;b.desktop;\n[Default Applications]\n"
         "\n[Added Associations]\naudio/mpeg=zuk.desktop;\n"},
        {"linking takes the player off the removed applications, and saves them",
         "[Removed Associations]\naudio/mpeg=zuk.desktop;x.desktop;\nvideo/mpeg=zuk.desktop;\n",
         {"audio/mpeg", "video/mpeg"},
         {},
         "[Removed Associations]\naudio/mpeg=x.desktop;\nvideo/mpeg=\n\n[Default Applications]\n"
         "audio/mpeg=zuk.desktop;\nvideo/mpeg=zuk.desktop;\n\n[Added Associations]\n"
         "audio/mpeg=zuk.desktop;\nvideo/mpeg=zuk.desktop;\n",
         "",
         "[Default Applications]\naudio/mpeg=\nvideo/mpeg=\n\n[Added Associations]\n"
         "audio/mpeg=\nvideo/mpeg=\n\n[Removed Associations]\naudio/mpeg=zuk.desktop;x.desktop;\n"
         "video/mpeg=zuk.desktop;\n"},
        {"the session's own list steps aside: its default and its removal of the player go",
         "",
         {"audio/mpeg"},
         {},
         kZukOnly,
         "",
         kGnomeSaved,
         kGnomeOther,
         kGnomeAside},
        {"the session's own list naming the player first is left alone",
         "",
         {"audio/mpeg"},
         {},
         kZukOnly,
         "",
         "[Default Applications]\naudio/mpeg=\n\n[Added Associations]\naudio/mpeg=\n",
         "[Default Applications]\naudio/mpeg=zuk.desktop;\n",
         "[Default Applications]\naudio/mpeg=zuk.desktop;\n"},
        // The restore rule.
        {"released: the saved default comes back, the player's added association goes",
         "[Default Applications]\naudio/mpeg=zuk.desktop;other.desktop;\n"
         "[Added Associations]\naudio/mpeg=zuk.desktop;other.desktop;\n",
         {},
         {"audio/mpeg"},
         "[Default Applications]\naudio/mpeg=other.desktop;\n"
         "[Added Associations]\naudio/mpeg=other.desktop;\n",
         "[Default Applications]\naudio/mpeg=other.desktop;\n",
         ""},
        {"released with no default before: the keys go, and the groups the link made",
         "[Other]\nx=y\n\n" + kZukOnly,
         {},
         {"audio/mpeg"},
         "[Other]\nx=y\n",
         "[Default Applications]\naudio/mpeg=\n\n[Added Associations]\naudio/mpeg=\n",
         ""},
        {"released after the user chose another player: that one stays",
         "[Default Applications]\naudio/mpeg=vlc.desktop;\n[Added Associations]\n"
         "audio/mpeg=vlc.desktop;zuk.desktop;\n",
         {},
         {"audio/mpeg"},
         "[Default Applications]\naudio/mpeg=vlc.desktop;\n[Added Associations]\n"
         "audio/mpeg=vlc.desktop;\n",
         "[Default Applications]\naudio/mpeg=other.desktop;\n",
         ""},
        {"released, the session's default comes back",
         kZukOnly,
         {},
         {"audio/mpeg"},
         "",
         kGnomeSaved,
         "",
         kGnomeAside,
         kGnomeOther},
        {"released after the user chose another player: the session's default stays aside",
         "[Default Applications]\naudio/mpeg=vlc.desktop;\n",
         {},
         {"audio/mpeg"},
         "[Default Applications]\naudio/mpeg=vlc.desktop;\n",
         kGnomeSaved,
         "",
         kGnomeAside,
         "[Default Applications]\nvideo/mpeg=v.desktop;\n[Removed Associations]\n"
         "audio/mpeg=zuk.desktop;\n"},
        {"the player the default without bindra: released, it is the default no more",
         "[Default Applications]\naudio/mpeg=zuk.desktop;vlc.desktop;\n[Added Associations]\n"
         "audio/mpeg=vlc.desktop;zuk.desktop;\n",
         {},
         {"audio/mpeg"},
         "[Default Applications]\naudio/mpeg=vlc.desktop;\n[Added Associations]\n"
         "audio/mpeg=vlc.desktop;\n"},
        {"neither linked by bindra nor the default: released, all stays as the user put it",
         "[Default Applications]\naudio/mpeg=vlc.desktop;\n[Added Associations]\n"
         "audio/mpeg=vlc.desktop;zuk.desktop;\n",
         {},
         {"audio/mpeg"},
         "[Default Applications]\naudio/mpeg=vlc.desktop;\n[Added Associations]\n"
         "audio/mpeg=vlc.desktop;zuk.desktop;\n"},
        {"linked, released, linked again: the default of the moment is saved",
         "[Default Applications]\naudio/mpeg=other.desktop;\n",
         {"audio/mpeg"},
         {},
         "[Default Applications]\naudio/mpeg=zuk.desktop;other.desktop;\n\n"
         "[Added Associations]\naudio/mpeg=zuk.desktop;\n",
         "[Default Applications]\naudio/mpeg=older.desktop;\n"
         "[gnome-mimeapps.list Default Applications]\naudio/mpeg=older.desktop;\n",
         "[Default Applications]\naudio/mpeg=other.desktop;\n\n[Added Associations]\n"
         "audio/mpeg=\n"},
    };
    return cases;
}

TEST(MimeDefaults, EditsOnlyThePlayersKeys) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        UserMimeApps lists = GnomeLists(c.gnomeBefore, c.before);
        MimeAppsList saved(c.savedBefore);
        for (const std::string& type : c.link) LinkMimeType(lists, saved, type);
        for (const std::string& type : c.release) ReleaseMimeType(lists, saved, type);
        EXPECT_EQ(lists[1].list.text(), c.after);
        EXPECT_EQ(lists[0].list.text(), c.gnomeAfter);
        if (c.savedAfter) {
            EXPECT_EQ(saved.text(), *c.savedAfter);
        }
    }
}

TEST(MimeDefaults, LinkThenReleaseGivesTheFilesBack) {
    // mimeapps.list and gnome-mimeapps.list as the user had them.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"[Default Applications]\naudio/mpeg=other.desktop;\n[Added Associations]\n"
         "audio/mpeg=other.desktop;\n",
         ""},
        {"[Default Applications]\naudio/mpeg=other.desktop\n\n[Added Associations]\n"
         "audio/mpeg=other.desktop;zuk.desktop;\n\n[Removed Associations]\n"
         "audio/mpeg=zuk.desktop;\n",
         ""},
        {"[Removed Associations]\naudio/mpeg=zuk.desktop;\nvideo/mpeg=zuk.desktop;\n\n"
         "[Added Associations]\nvideo/mpeg=v.desktop;\n",
         ""},
        {"[Added Associations]\nvideo/mpeg=v.desktop;\n", kGnomeOther},
    };
    for (const auto& [common, gnome] : cases) {
        SCOPED_TRACE(common);
        SCOPED_TRACE(gnome);
        UserMimeApps lists = GnomeLists(gnome, common);
        MimeAppsList saved;
        LinkMimeType(lists, saved, "audio/mpeg");
        ASSERT_TRUE(PlayerIsDefault(lists, "audio/mpeg"));
        LinkMimeType(lists, saved, "audio/mpeg");
        ReleaseMimeType(lists, saved, "audio/mpeg");
        EXPECT_EQ(lists[1].list.text(), common);
        EXPECT_EQ(lists[0].list.text(), gnome);
        EXPECT_EQ(saved.text(), "");
    }
}

TEST(MimeDefaults, TheFirstListNamingADefaultDecides) {
    struct Decision {
        std::string gnome, common;
        bool player;
    };
    const Decision cases[] = {
        {"", "", false},
        {"", "[Default Applications]\naudio/mpeg=zuk.desktop;vlc.desktop;\n", true},
        {"", "[Default Applications]\naudio/mpeg=vlc.desktop;zuk.desktop;\n", false},
        {"[Default Applications]\naudio/mpeg=vlc.desktop;\n",
         "[Default Applications]\naudio/mpeg=zuk.desktop;\n", false},
        {"[Default Applications]\naudio/mpeg=\nvideo/mpeg=vlc.desktop;\n",
         "[Default Applications]\naudio/mpeg=zuk.desktop;\n", true},
        {"[Added Associations]\naudio/mpeg=zuk.desktop;\n", "", false},
    };
    for (const Decision& c : cases) {
        SCOPED_TRACE(c.gnome);
        SCOPED_TRACE(c.common);
        EXPECT_EQ(PlayerIsDefault(GnomeLists(c.gnome, c.common), "audio/mpeg"), c.player);
    }
}

TEST(MimeDefaults, TheSessionsListsComeFirstInItsOrder) {
    EXPECT_EQ(MimeAppsFiles({}), std::vector<std::string>{"mimeapps.list"});
    EXPECT_EQ(
        MimeAppsFiles({"ubuntu", "gnome", "gnome"}),
        (std::vector<std::string>{"ubuntu-mimeapps.list", "gnome-mimeapps.list", "mimeapps.list"}));
}

TEST(MimeAppsList, ReadsValuesAndDesktopIdLists) {
    const MimeAppsList list(
        "[Default Applications]\n x/y = a.desktop ; ;b.desktop\n# x/z=no\n[Other]\nx/z=c;\n");
    EXPECT_EQ(list.value(kDefaultApplications, "x/y"), "a.desktop ; ;b.desktop");
    EXPECT_EQ(SplitDesktopIds(*list.value(kDefaultApplications, "x/y")),
              (std::vector<std::string>{"a.desktop", "b.desktop"}));
    EXPECT_EQ(list.value(kDefaultApplications, "x/z"), std::nullopt);
    EXPECT_EQ(list.value("Other", "x/z"), "c;");
    EXPECT_EQ(MimeAppsList("\xEF\xBB\xBF[Other]\nx/z=c;\n").value("Other", "x/z"), "c;");
}

TEST(MimeAppsList, ARemovalDropsTheGroupItEmpties) {
    const std::string text = "[A]\na=1\n\n[B]\nb=1\n\n[C]\n\n[D]\nd=1\n";
    const std::pair<std::string, std::string> cases[] = {
        {"B", "[A]\na=1\n\n[C]\n\n[D]\nd=1\n"},
        {"A", "[B]\nb=1\n\n[C]\n\n[D]\nd=1\n"},
        {"D", "[A]\na=1\n\n[B]\nb=1\n\n[C]\n"},
        {"C", text},  // nothing removed: an empty group of the user's stays
    };
    for (const auto& [group, after] : cases) {
        SCOPED_TRACE(group);
        MimeAppsList list(text);
        list.remove(group, LowerAscii(group));
        EXPECT_EQ(list.text(), after);
    }
}

}  // namespace
}  // namespace zuk
