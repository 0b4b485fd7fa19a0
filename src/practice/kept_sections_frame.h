#pragma once

#include <optional>
#include <string>
#include <vector>

#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/list_box.h"
#include "controls/observers.h"
#include "practice/kept_sections_file.h"

namespace zuk {

// The practice window's frame of sections kept with the file playing: the list of their names
// in their order, the buttons that change it, and the routine that plays them one after another.
struct KeptSectionsFrame {
    KeptSectionsFrame() {
        Add.setTooltip("今の区間を、回数・間・速さと一緒にこのファイルに保存します");
        Routine.setTooltip("保存した区間を順に、それぞれの回数・間・速さで練習します");
    }
    Frame Box{"保存した区間(&L)"};  // Alt+L: the list
    // A double click on an entry (or Enter on it) picks it: its bounds and settings are loaded.
    // The buttons act on the current entry.
    ListBox List;
    Button Add{"追加(&A)"};
    Button Rename{"名前(&N)"};
    Button Remove{"削除(&D)"};
    Button Up{"上へ(&U)"};
    Button Down{"下へ(&O)"};
    CheckBox Routine{"通し練習(&R)"};
    Label RoutineStep;  // the routine's section under way: "区間 2/5"

    // Every file's sections, as the file on disk holds them.
    std::vector<KeptFile> Files;
    // The file playing, when it is a local file that can be read, and its path.
    std::optional<FileIdentity> Playing;
    std::string PlayingPath;
    // The section of the routine under way (index into the list); -1 while no routine runs.
    int RoutineIndex = -1;
    // False when the file on disk holds what this run could not read: it is never written over.
    bool Writable = true;
    bool WriteFailureShown = false;  // a failed save is told once a run
    Subscription PlayerEvents;
};

}  // namespace zuk
