#pragma once

#include <functional>

class QObject;

namespace zuk {

// libmpv is not linked into the program: the dynamic loader would map it and the 240-odd
// libraries it needs (about 70 ms here) before main() even runs, ahead of the first window. It
// is opened at run time on a thread of its own instead. Every mpv_* function the program calls
// goes through engine_library.cpp, which starts the load and waits for it where it has not
// ended yet; mpv_create gives null where libmpv could not be opened.
//
// While one thread loads libraries, the loader makes every other thread wait that loads one or
// binds the first call of a function in a library loaded at run time (the toolkit's plugins,
// and what they need): the program holds the load back until its first window is painted.

// Starts the load on its own thread unless it is held; at once when it has started already.
void LoadEngineLibrary();

// Until ReleaseEngineLibrary, LoadEngineLibrary starts nothing (a call that waits for the
// library still starts it).
void HoldEngineLibrary();

// Starts the load (also when nobody asked for it yet: the first file is quicker to open).
void ReleaseEngineLibrary();

// Calls done on the UI thread once the load has ended (opened or not): queued, also when it has
// ended already; never when context is gone by then. Does not start the load. Only on the UI
// thread.
void WhenEngineLibraryLoaded(QObject* context, std::function<void()> done);

}  // namespace zuk
