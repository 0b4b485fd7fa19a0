// bindra: the composition root of the association tool. The user's associations live in
// classes.reg in the user's configuration folder, over the file types the system knows; the
// desktop's own links (mimeapps.list, the player's entry) follow them.
#include <QApplication>
#include <string>
#include <utility>
#include <vector>

#include "assoc/association_dialog.h"
#include "assoc/desktop_links.h"
#include "platform/classes_registry.h"
#include "platform/mime_types.h"
#include "platform/paths.h"
#include "platform/registry_file.h"
#include "platform/shared_mime_database.h"
#include "qt/association_dialog_view.h"
#include "qt/program_icon.h"
#include "qt/qt_platform.h"
#include "qt/toolkit_texts.h"

namespace {

// The MIME folders of the user's and the system's data folders, the user's first.
std::vector<std::string> MimeFolders() {
    std::vector<std::string> folders{zuk::DataHome() + "mime/"};
    for (const std::string& data : zuk::SystemDataFolders()) folders.push_back(data + "mime/");
    return folders;
}

}  // namespace

int main(int, char** argv) {
    // The tool takes no arguments.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setWindowIcon(zuk::ProgramIcon());
    zuk::UseJapaneseToolkitTexts(app);

    zuk::QtDialogs dialogs;
    const std::string config = zuk::UserConfigFolder();
    zuk::RegistryFile store(config + "classes.reg", [&dialogs](const std::string& message) {
        dialogs.messageBox(
            {.text = message, .title = zuk::kForm1Caption, .icon = zuk::MessageIcon::Error});
    });
    zuk::SharedMimeDatabase mimeDatabase(MimeFolders());
    const std::string folder = zuk::AppFolder();
    zuk::DesktopLinks desktop({.configHome = zuk::ConfigHome(),
                               .desktops = zuk::CurrentDesktops(),
                               .dataHome = zuk::DataHome(),
                               .systemData = zuk::SystemDataFolders(),
                               .savedDefaults = config + "mimeapps.bak",
                               .player = folder + "zuk"},
                              mimeDatabase);
    // The system's table first; what it lacks (".zul" at least) takes the desktop's type.
    zuk::SystemFileTypes types = zuk::ReadMimeTypes(zuk::kSystemMimeTypes);
    types.merge(zuk::SystemFileTypes(desktop.types()));
    zuk::ClassesRegistry registry(store, std::move(types));
    zuk::Form1 form(registry, dialogs, desktop, folder);
    zuk::Form1View view(form);
    if (!form.Load()) return 0;
    form.show();
    return app.exec();
}
