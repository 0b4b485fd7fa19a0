// Message and input boxes show their texts as plain text: a file name that looks like markup
// is shown as it is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include "qt/offscreen_app.h"
#include "qt/qt_platform.h"
#include "qt/toolkit_texts.h"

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

// Closes the modal dialog that shows next, after putting the texts of its buttons into texts.
void CloseButtonsInto(QStringList& texts) {
    QTimer::singleShot(0, [&texts] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) texts << button->text();
        static_cast<QDialog*>(dialog)->reject();
    });
}

// Qt's own buttons speak Japanese with the rest of the program (./test.sh installs the
// translations, as the package recommends them), and keep their keys.
TEST(Dialogs, ToolkitButtonsAreJapanese) {
    QApplication& app = test::OffscreenApp();
    ASSERT_TRUE(UseJapaneseToolkitTexts(app));
    QtDialogs dialogs;
    QStringList texts;
    CloseButtonsInto(texts);
    dialogs.messageBox({"?", "zuk", MessageButtons::YesNo, MessageIcon::Question});
    EXPECT_TRUE(texts.contains(QString::fromUtf8("はい(&Y)"))) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("いいえ(&N)"))) << texts.join('|').toStdString();
    texts.clear();
    CloseButtonsInto(texts);
    dialogs.inputBox("?", "zuk", "1");
    EXPECT_TRUE(texts.contains(QString::fromUtf8("キャンセル"))) << texts.join('|').toStdString();
    // The other tests of this program see Qt's texts as they were.
    for (QTranslator* translator : app.findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

}  // namespace
}  // namespace zuk
