#include <gtest/gtest.h>

#include "about/about_addresses.h"
#include "support/program_fixture.h"
#include "support/temp_dir.h"

namespace zuk {
namespace {

TEST(About, FollowsAlwaysOnTopAndOpensItsLinks) {
    test::ProgramFixture f;
    f.start();
    HelpWindow& help = f.program->Help;
    f.main().mnuHelpVer.click();
    EXPECT_TRUE(help.visible());
    ASSERT_EQ(f.windowOps.topMost.size(), 1u);
    EXPECT_EQ(f.windowOps.topMost[0].window, &help);
    EXPECT_EQ(f.windowOps.topMost[0].flag, 0);

    help.Label3.setCaption("https://example.org/other");  // the caption is the target
    help.Label3.click();
    help.Label4.click();
    EXPECT_EQ(f.shell.urls,
              (std::vector<std::string>{"https://example.org/other", "mailto:" + MailAddress()}));
    EXPECT_TRUE(help.visible());

    help.Label2.click();  // closes for good...
    EXPECT_TRUE(help.closed());
    f.main().mnuSetTemae.click();
    f.main().mnuHelpVer.click();  // ...and comes anew, on top now
    EXPECT_FALSE(help.closed());
    EXPECT_TRUE(help.visible());
    EXPECT_EQ(f.windowOps.topMost.back().window, &help);
    EXPECT_EQ(f.windowOps.topMost.back().flag, 1);
    run(help.onSurfaceClick);
    EXPECT_TRUE(help.closed());
}

TEST(About, ShowsTheBuildsAddressesAndTheInstalledGuide) {
    test::ProgramFixture f;
    f.start();
    const HelpWindow& help = f.program->Help;
    EXPECT_EQ(help.Label4.caption(), MailAddress());
    EXPECT_EQ(help.Label3.caption(), WebAddress(f.program->folders.app));
    // Shipped addresses, not a reserved example domain (RFC 2606).
    for (const std::string& address : {help.Label3.caption(), help.Label4.caption()}) {
        EXPECT_FALSE(address.empty());
        for (const char* reserved : {"example.org", "example.com", "example.net", ".example"})
            EXPECT_EQ(address.find(reserved), std::string::npos) << address;
    }
}

// The guide of an installed zuk (bin/../share/zuk/guide) comes before one beside the program
// (the build tree, a portable folder); a path's "%", "#" and "?" are escaped in the address.
TEST(About, WebAddressFindsTheGuide) {
    if (!std::string(ZUK_WEB_ADDRESS_FOR_TESTS).empty()) GTEST_SKIP() << "a web address is set";
    test::TempDir dir;
    const std::string app = dir.path() + "a #1?%/bin/";
    const std::string prefix = "file://" + dir.path() + "a %231%3F%25/";
    EXPECT_EQ(WebAddress(app), prefix + "share/zuk/guide/index.html");  // none: the installed
    dir.write("a #1?%/bin/guide/index.html", "<html></html>");
    EXPECT_EQ(WebAddress(app), prefix + "bin/guide/index.html");
    dir.write("a #1?%/share/zuk/guide/index.html", "<html></html>");
    EXPECT_EQ(WebAddress(app), prefix + "share/zuk/guide/index.html");
}

}  // namespace
}  // namespace zuk
