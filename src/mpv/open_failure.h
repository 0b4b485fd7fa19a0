#pragma once

#include <QString>
#include <optional>
#include <string>

#include "mpv/mpv_engine.h"

namespace zuk {

// Why a file did not open, as the control's status line says it.
enum class OpenFailure {
    Unknown,
    Missing,        // no such local file
    Folder,         // a local name that is a folder
    Empty,          // a local file of no bytes
    NoEntries,      // an ASX file or a playlist that names nothing to play
    TooDeep,        // playlists naming playlists beyond the depth the control follows
    UnknownFormat,  // the engine knows no format of these bytes (empty, cut short, not media)
    NothingToPlay,  // no sound or picture the engine can decode
    NoEngine,       // libmpv could not be loaded
};

// Why a target is not given to the engine: a local name that is missing, a folder (the engine
// would list it as a playlist) or an empty file. Known without asking the engine, so that a
// list of dead entries passes at once. Nothing for a target the engine may try.
std::optional<OpenFailure> LocalTargetFailure(const std::string& target);

OpenFailure FailureOf(EngineError error);

// The status line for a file that did not open: "開けません" and why, where known.
QString FailureStatus(OpenFailure failure);

}  // namespace zuk
