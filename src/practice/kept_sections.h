#pragma once

#include <string>

namespace zuk {

class Program;
struct KeptFile;
struct KeptSection;

// The kept sections' file in the settings folder.
std::string KeptSectionsPath(const Program& p);

// Reads the kept sections at start-up. A damaged file is told once and moved aside, and what
// could be read of it is saved anew; one that cannot be read or moved aside is never written
// over in this run.
void LoadKeptSections(Program& p);

// The kept sections of the file playing; nothing while no local file plays or none is kept.
const KeptFile* PlayingFile(const Program& p);
KeptFile* PlayingFile(Program& p);

// Loads a kept section into the windows: its bounds, its count, rest and trainer, its speed.
// Section play goes on (repeated, as "]" turns it on) when it was off, the passes start over
// and the player goes to the start of the section.
void LoadSection(Program& p, const KeptSection& section);

// Adding, renaming, removing, reordering and picking kept sections; the list follows the file
// playing.
void WireKeptSections(Program& p);

}  // namespace zuk
