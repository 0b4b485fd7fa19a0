#pragma once

namespace zuk {

class Program;

// What follows the end of a file or a section: the next entry (Command5), or a random one.
void AdvanceList(Program& p);

// The player's play-state change, also called with old state 9 and new state 2 when a section
// of the remote window has ended.
void PlayStateChange(Program& p, int oldState, int newState);
void ReadyStateChange(Program& p, int state);

// The control followed a picture size that arrived late: the main window is fitted around it
// again, as after a play-state change (not in full screen or free size).
void PictureSizeChange(Program& p);

// A file the control could not open. In list play the list moves on at once, as if the file
// had ended (list repeat and random order honoured, no deferred start), until a whole pass over
// the list has opened nothing.
void OpenFailed(Program& p);
void PositionChange(Program& p);

// Whether the previous and next buttons (Command4, Command5) lead to an entry: they are
// enabled (list play is on) and the list has entries; next not from the last entry unless the
// list repeats (Check2). Previous at the first entry starts it again.
bool PreviousStartsAnEntry(const Program& p);
bool NextStartsAnEntry(const Program& p);

// Previous/next, the deferred start (Timer2), the list position Text2 and the synchronisation
// tick (Timer1) of the main window.
void WirePlaySequencing(Program& p);

}  // namespace zuk
