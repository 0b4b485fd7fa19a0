#include "qt/toolkit_texts.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace zuk {

bool UseJapaneseToolkitTexts(QCoreApplication& app) {
    // Owned by the application: Qt asks the translator for as long as windows show texts.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace zuk
