#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assoc/mime_defaults.h"
#include "assoc/mimeapps_list.h"

namespace zuk {
namespace {

// One edit of a mimeapps.list: the text before, the types linked then released, the text
// after; the saved defaults before and after.
struct Case {
    const char* name;
    std::string before;
    std::vector<std::string> link, release;
    std::string after;
    std::string savedBefore = {}, savedAfter = {};
};

const std::string kZukOnly =
    "[Default Applications]\naudio/mpeg=zuk.desktop;\n\n[Added Associations]\n"
    "audio/mpeg=zuk.desktop;\n";

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"absent or empty file",
         "",
         {"audio/mpeg"},
         {},
         kZukOnly,
         "",
         "[Default Applications]\naudio/mpeg=\n"},
        {"other groups stay and the new ones follow them",
         "[Removed Associations]\nvideo/mpeg=x.desktop;\n",
         {"audio/mpeg"},
         {},
         "[Removed Associations]\nvideo/mpeg=x.desktop;\n\n" + kZukOnly,
         "",
         "[Default Applications]\naudio/mpeg=\n"},
        {"the type's default is saved and follows the player",
         "[Default Applications]\naudio/mpeg=other.desktop;\nvideo/mpeg=v.desktop;\n"
         "[Added Associations]\naudio/mpeg=other.desktop;\n",
         {"audio/mpeg"},
         {},
         "[Default Applications]\naudio/mpeg=zuk.desktop;other.desktop;\nvideo/mpeg=v.desktop;\n"
         "[Added Associations]\naudio/mpeg=zuk.desktop;other.desktop;\n",
         "",
         "[Default Applications]\naudio/mpeg=other.desktop;\n"},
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
         "audio/mpeg=keep2;\r\n\r\n[Added Associations]\r\naudio/mpeg=zuk.desktop;\r\n",
         "",
         "[Default Applications]\naudio/mpeg=other.desktop;\n"},
        {"a key given twice: the last counts and one line stays",
         "[Default Applications]\naudio/mpeg=a.desktop;\n[Default Applications]\n"
         "audio/mpeg=b.desktop;\n",
         {"audio/mpeg"},
         {},
         "[Default Applications]\naudio/mpeg=zuk.desktop;b.desktop;\n[Default Applications]\n"
         "\n[Added Associations]\naudio/mpeg=zuk.desktop;\n",
         "",
         "[Default Applications]\naudio/mpeg=b.desktop;\n"},
        {"linking takes the player off the removed applications",
         "[Removed Associations]\naudio/mpeg=zuk.desktop;x.desktop;\nvideo/mpeg=zuk.desktop;\n",
         {"audio/mpeg", "video/mpeg"},
         {},
         "[Removed Associations]\naudio/mpeg=x.desktop;\n\n[Default Applications]\n"
         "audio/mpeg=zuk.desktop;\nvideo/mpeg=zuk.desktop;\n\n[Added Associations]\n"
         "audio/mpeg=zuk.desktop;\nvideo/mpeg=zuk.desktop;\n",
         "",
         "[Default Applications]\naudio/mpeg=\nvideo/mpeg=\n"},
        // The restore rule.
        {"released: the saved default comes back, the player's added association goes",
         "[Default Applications]\naudio/mpeg=zuk.desktop;other.desktop;\n"
         "[Added Associations]\naudio/mpeg=zuk.desktop;other.desktop;\n",
         {},
         {"audio/mpeg"},
         "[Default Applications]\naudio/mpeg=other.desktop;\n"
         "[Added Associations]\naudio/mpeg=other.desktop;\n",
         "[Default Applications]\naudio/mpeg=other.desktop;\n",
         "[Default Applications]\naudio/mpeg=other.desktop;\n"},
        {"released with no default before: the keys go",
         kZukOnly,
         {},
         {"audio/mpeg"},
         "[Default Applications]\n\n[Added Associations]\n",
         "[Default Applications]\naudio/mpeg=\n",
         "[Default Applications]\naudio/mpeg=\n"},
        {"released after the user chose another player: that one stays",
         "[Default Applications]\naudio/mpeg=vlc.desktop;\n[Added Associations]\n"
         "audio/mpeg=vlc.desktop;zuk.desktop;\n",
         {},
         {"audio/mpeg"},
         "[Default Applications]\naudio/mpeg=vlc.desktop;\n[Added Associations]\n"
         "audio/mpeg=vlc.desktop;\n",
         "[Default Applications]\naudio/mpeg=other.desktop;\n",
         "[Default Applications]\naudio/mpeg=other.desktop;\n"},
        {"never linked by bindra: released leaves the player where the user put it",
         kZukOnly,
         {},
         {"audio/mpeg"},
         kZukOnly},
        {"linked, released, linked again: the default of the moment is saved",
         "[Default Applications]\naudio/mpeg=other.desktop;\n",
         {"audio/mpeg"},
         {},
         "[Default Applications]\naudio/mpeg=zuk.desktop;other.desktop;\n\n"
         "[Added Associations]\naudio/mpeg=zuk.desktop;\n",
         "[Default Applications]\naudio/mpeg=older.desktop;\n",
         "[Default Applications]\naudio/mpeg=other.desktop;\n"},
    };
    return cases;
}

TEST(MimeDefaults, EditsOnlyThePlayersKeys) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        MimeAppsList list(c.before);
        MimeAppsList saved(c.savedBefore);
        for (const std::string& type : c.link) LinkMimeType(list, saved, type);
        for (const std::string& type : c.release) ReleaseMimeType(list, saved, type);
        EXPECT_EQ(list.text(), c.after);
        EXPECT_EQ(saved.text(), c.savedAfter);
    }
}

TEST(MimeDefaults, LinkThenReleaseGivesTheFileBack) {
    const std::string before =
        "[Default Applications]\naudio/mpeg=other.desktop;\n[Added Associations]\n"
        "audio/mpeg=other.desktop;\n";
    MimeAppsList list(before);
    MimeAppsList saved;
    LinkMimeType(list, saved, "audio/mpeg");
    LinkMimeType(list, saved, "audio/mpeg");
    ReleaseMimeType(list, saved, "audio/mpeg");
    EXPECT_EQ(list.text(), before);
}

TEST(MimeAppsList, ReadsValuesAndDesktopIdLists) {
    const MimeAppsList list(
        "[Default Applications]\n x/y = a.desktop ; ;b.desktop\n# x/z=no\n[Other]\nx/z=c;\n");
    EXPECT_EQ(list.value(kDefaultApplications, "x/y"), "a.desktop ; ;b.desktop");
    EXPECT_EQ(SplitDesktopIds(*list.value(kDefaultApplications, "x/y")),
              (std::vector<std::string>{"a.desktop", "b.desktop"}));
    EXPECT_EQ(list.value(kDefaultApplications, "x/z"), std::nullopt);
    EXPECT_EQ(list.value("Other", "x/z"), "c;");
}

}  // namespace
}  // namespace zuk
