// Message and input boxes show their texts as plain text: a file name that looks like markup
// is shown as it is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>

#include "qt/offscreen_app.h"
#include "qt/qt_platform.h"

namespace zuk {
namespace {

// Closes the modal dialog that shows next, after putting the texts of its plain-text labels
// into plain.
void ClosePlainLabelsInto(QStringList& plain) {
    QTimer::singleShot(0, [&plain] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->textFormat() == Qt::PlainText) plain << label->text();
        static_cast<QDialog*>(dialog)->reject();
    });
}

TEST(Dialogs, TextsArePlain) {
    test::OffscreenApp();
    QtDialogs dialogs;
    const QString markup = "<b>song</b>.mp3";
    QStringList plain;
    ClosePlainLabelsInto(plain);
    dialogs.messageBox({markup.toStdString(), "zuk", MessageButtons::YesNo, MessageIcon::Question});
    EXPECT_TRUE(plain.contains(markup)) << plain.join('|').toStdString();
    plain.clear();
    ClosePlainLabelsInto(plain);
    dialogs.inputBox(markup.toStdString(), "zuk", "1");
    EXPECT_TRUE(plain.contains(markup)) << plain.join('|').toStdString();
}

}  // namespace
}  // namespace zuk
