// Message and input boxes show their texts as plain text (a file name that looks like markup
// is shown as it is), and Qt's own buttons in them in Japanese.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <utility>

#include "qt/offscreen_app.h"
#include "qt/qt_platform.h"
#include "qt/toolkit_texts.h"

namespace zuk {
namespace {

// Closes the modal dialog that shows next, after handing it to look.
void CloseNextDialogAfter(std::function<void(QWidget&)> look) {
    QTimer::singleShot(0, [look = std::move(look)] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        look(*dialog);
        static_cast<QDialog*>(dialog)->reject();
    });
}

// The texts of the next dialog's plain-text labels go into plain.
void ClosePlainLabelsInto(QStringList& plain) {
    CloseNextDialogAfter([&plain](QWidget& dialog) {
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->textFormat() == Qt::PlainText) plain << label->text();
    });
}

// The texts of the next dialog's buttons go into texts.
void CloseButtonsInto(QStringList& texts) {
    CloseNextDialogAfter([&texts](QWidget& dialog) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) texts << button->text();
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

// Qt's own buttons speak Japanese with the rest of the program (./test.sh installs the
// translations, as the package recommends them), and keep their keys.
TEST(Dialogs, ToolkitButtonsAreJapanese) {
    QApplication& app = test::OffscreenApp();
    // The other tests of this program see Qt's texts as they were, whatever fails here.
    struct RemoveTranslators {
        QApplication& app;
        ~RemoveTranslators() {
            for (QTranslator* translator : app.findChildren<QTranslator*>()) {
                QCoreApplication::removeTranslator(translator);
                delete translator;
            }
        }
    } restore{app};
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
}

}  // namespace
}  // namespace zuk
