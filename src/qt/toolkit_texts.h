#pragma once

#include <QCoreApplication>

namespace zuk {

// Gives Qt's own texts (the buttons of message boxes, the file dialogs, the context menus of
// text boxes) in Japanese, as the rest of the program speaks: "はい(&Y)" instead of "&Yes".
// The texts come from the system's Qt translations (package qt6-translations-l10n); without
// them Qt's English stays and false is returned.
bool UseJapaneseToolkitTexts(QCoreApplication& app);

}  // namespace zuk
