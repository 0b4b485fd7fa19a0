// The About window on Qt's offscreen platform: its links and "Mail：" keep the window open,
// its size is fixed, and the keyboard alone opens its links and closes it. The program's icon.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <vector>

#include "about/about_window.h"
#include "qt/about_window_view.h"
#include "qt/offscreen_app.h"
#include "qt/program_icon.h"
#include "qt/qt_platform.h"
#include "qt/tab_order.h"

namespace zuk {
namespace {

struct AboutView : ::testing::Test {
    QApplication& app = test::OffscreenApp();
    HelpWindow model;
    QtWindowOps ops;
    HelpWindowView view{model, ops};
    int surfaceClicks = 0;

    void SetUp() override {
        model.Label3.setCaption("https://zuk.invalid/guide");
        model.Label4.setCaption("someone@zuk.invalid");
        model.onSurfaceClick = [this] { ++surfaceClicks; };
        model.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    QLabel* label(const char* text) {
        return test::FindByText<QLabel>(view, QString::fromUtf8(text));
    }
};

TEST_F(AboutView, LinksAndTheMailCaptionDoNotReachTheSurface) {
    int links = 0;
    model.Label3.onClick = [&] { ++links; };
    model.Label4.onClick = [&] { ++links; };
    for (const char* text : {"https://zuk.invalid/guide", "someone@zuk.invalid", "Mail："}) {
        QLabel* l = label(text);
        ASSERT_NE(l, nullptr) << text;
        QTest::mouseClick(l, Qt::LeftButton);
    }
    EXPECT_EQ(links, 2);
    EXPECT_EQ(surfaceClicks, 0);
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(surfaceClicks, 1);
}

TEST_F(AboutView, TabReachesTheLinksWhichTheKeysOpenAndEscapeCloses) {
    int web = 0;
    int mail = 0;
    model.Label3.onClick = [&] { ++web; };
    model.Label4.onClick = [&] { ++mail; };
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    const std::vector<QWidget*> stops = test::TabRound(view);
    QLabel* webLink = label("https://zuk.invalid/guide");
    QLabel* mailLink = label("someone@zuk.invalid");
    ASSERT_EQ(stops.size(), 2u);  // the links and nothing else: two stops read in either order
    ASSERT_TRUE(std::is_permutation(stops.begin(), stops.end(),
                                    std::vector<QWidget*>{webLink, mailLink}.begin()));
    QTest::keyClick(webLink, Qt::Key_Return);
    QTest::keyClick(mailLink, Qt::Key_Space);
    QTest::keyClick(mailLink, Qt::Key_Enter);
    EXPECT_EQ(web, 1);
    EXPECT_EQ(mail, 2);
    EXPECT_EQ(surfaceClicks, 0);
    QTest::keyClick(mailLink, Qt::Key_Escape);
    EXPECT_EQ(surfaceClicks, 1);
}

TEST_F(AboutView, SizeIsFixed) {
    EXPECT_EQ(view.minimumSize(), view.maximumSize());
    EXPECT_EQ(view.size(), view.minimumSize());
}

// The icon is drawn for the size and pixel density asked, beyond the largest of the icon theme's
// pictures (256 pixels) too, never scaled up from a smaller picture.
TEST(ProgramIconTest, HasADevicePixelOfItsOwnForEveryPixelShown) {
    test::OffscreenApp();
    const struct {
        int size;
        double ratio;
    } cases[] = {{48, 2.0}, {48, 1.5}, {400, 1.0}, {300, 2.0}};
    for (const auto& c : cases) {
        const QPixmap shown = ProgramIcon().pixmap(QSize(c.size, c.size), c.ratio);
        const int device = static_cast<int>(c.size * c.ratio);
        EXPECT_EQ(shown.size(), QSize(device, device)) << c.size << " at " << c.ratio;
        EXPECT_EQ(shown.devicePixelRatio(), c.ratio) << c.size << " at " << c.ratio;
    }
}

}  // namespace
}  // namespace zuk
