#include "practice/routine.h"

#include <string>

#include "player/program.h"
#include "practice/kept_sections.h"
#include "remote/remote_commands.h"

namespace zuk {
namespace {

void ShowStep(Program& p) {
    KeptSectionsFrame& k = p.Practice.Kept;
    k.RoutineStep.setCaption(k.RoutineIndex < 0 ? std::string()
                                                : "区間 " + std::to_string(k.RoutineIndex + 1) +
                                                      "/" + std::to_string(k.List.count()));
}

// Loads the routine's section at index into the windows and marks it in the list.
void TakeStep(Program& p, const KeptFile& file, int index) {
    KeptSectionsFrame& k = p.Practice.Kept;
    k.RoutineIndex = index;
    k.List.setCurrentIndex(index);
    ShowStep(p);
    LoadSection(p, file.sections[static_cast<std::size_t>(index)]);
}

void Begin(Program& p) {
    const KeptFile* file = PlayingFile(p);
    if (!file || file->sections.empty()) return p.Practice.Kept.Routine.setValue(0);
    // Passes run only while the section repeats.
    p.Remote.Check2.setValue(1);
    TakeStep(p, *file, 0);
    PlayerControl& player = p.platform.player;
    if (player.playState() != PlayState::Playing) player.play();
}

void End(Program& p) {
    p.Practice.Kept.RoutineIndex = -1;
    ShowStep(p);
}

}  // namespace

bool RoutineRuns(const Program& p) {
    return p.Practice.Kept.RoutineIndex >= 0;
}

std::optional<Section> NextRoutineSection(Program& p) {
    KeptSectionsFrame& k = p.Practice.Kept;
    const KeptFile* file = PlayingFile(p);
    if (!RoutineRuns(p) || !file) return std::nullopt;
    for (int next = k.RoutineIndex + 1; next < static_cast<int>(file->sections.size()); ++next) {
        TakeStep(p, *file, next);
        // A section beyond the end of the media is passed over.
        if (const std::optional<Section> section = ValidSection(p)) return section;
    }
    k.Routine.setValue(0);
    return std::nullopt;
}

void WireRoutine(Program& p) {
    CheckBox& routine = p.Practice.Kept.Routine;
    routine.onClick = [&p, &routine] { routine.ticked() ? Begin(p) : End(p); };
}

}  // namespace zuk
