// The About window on Qt's offscreen platform: its links and "Mail：" keep the window open,
// and its size is fixed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "about/about_window.h"
#include "qt/about_window_view.h"
#include "qt/offscreen_app.h"
#include "qt/qt_platform.h"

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

TEST_F(AboutView, SizeIsFixed) {
    EXPECT_EQ(view.minimumSize(), view.maximumSize());
    EXPECT_EQ(view.size(), view.minimumSize());
}

}  // namespace
}  // namespace zuk
