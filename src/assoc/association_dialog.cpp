#include "assoc/association_dialog.h"

#include <vector>

#include "assoc/registry_writer.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace zuk {
namespace {

// True when the extension's file type is the player's.
bool LinkedToPlayer(Registry& registry, const std::string& extension) {
    const auto key = registry.openKey(extension, Registry::Access::Query);
    if (!key) return false;
    const auto type = registry.queryValue(*key, "", kReadBufferSize);
    registry.closeKey(*key);
    return type == kFileType;
}

}  // namespace

Form1::Form1(Registry& registry, Dialogs& dialogs, DesktopLinks& desktop, const std::string& folder)
    : Window(kForm1Caption, 6090, 2520),
      registry_(registry),
      dialogs_(dialogs),
      desktop_(desktop),
      folder_(WithTrailingSlash(folder)) {
    Command1.onClick = [this] { apply(); };
    Command2.onClick = [this] { requestClose(); };
    describeTypes();
}

void Form1::describeTypes() {
    for (CheckBox* toggle : toggles) {
        const std::string* type = desktop_.typeOf(toggle->caption());
        if (!type) continue;
        std::string sharing;
        for (const CheckBox* other : toggles) {
            const std::string* otherType = desktop_.typeOf(other->caption());
            if (otherType && *otherType == *type) sharing += " " + other->caption();
        }
        std::string tip = "デスクトップでは " + *type + " の既定のアプリになります。";
        if (sharing != " " + toggle->caption())
            tip += "\n" + sharing.substr(1) +
                   " はこの種類を共有し、どれかが押されていれば関連付けられます。";
        toggle->setTooltip(tip);
    }
}

void Form1::report(const std::string& problem) {
    dialogs_.messageBox({.text = problem, .title = kForm1Caption, .icon = MessageIcon::Error});
}

bool Form1::Load() {
    const std::string player = folder_ + std::string(kPlayerName);
    if (FileExists(player)) {
        Kakunin();
        return true;
    }
    dialogs_.messageBox(
        {.text = std::string(kPlayerName) + "が同一パス(" + player + ")に存在しません。",
         .title = kForm1Caption,
         .icon = MessageIcon::Error});
    requestClose();
    return false;
}

void Form1::Kakunin() {
    // What the desktop does now counts, whatever the registry says: the user may have chosen
    // another program since (a file manager, "gio mime"), and a toggle shown pressed would
    // take the type back at the next "設定" without a word.
    for (CheckBox* toggle : toggles) {
        const std::string* type = desktop_.typeOf(toggle->caption());
        if (type ? desktop_.playerIsDefault(*type) : LinkedToPlayer(registry_, toggle->caption()))
            toggle->setValue(1);
    }
}

void Form1::apply() {
    std::vector<ExtensionChoice> choices;
    for (const CheckBox* toggle : toggles) choices.push_back({toggle->caption(), toggle->ticked()});
    // A desktop that cannot take the links stops everything before a write: the registry and
    // the desktop would disagree otherwise. The window stays open: mend it and try again.
    if (const auto problem = desktop_.check(choices)) return report(*problem);
    // When the file type's keys cannot be made the window stays open: try again or cancel.
    if (!ApplyAssociations(registry_, folder_, choices)) return;
    std::string problems;
    for (const std::string& problem : desktop_.apply(choices))
        problems += (problems.empty() ? "" : "\n\n") + problem;
    if (!problems.empty()) report(problems);
    requestClose();
}

}  // namespace zuk
