// Times a windowed program on the X display as a user sees it: from its start to its first
// window being mapped, to the first frame of a one-colour video on screen, and from a key
// press (sent through XTEST, as a keyboard would) to the process's end. Between the frame and
// the key it can read the process's memory and CPU time at marks. bench/player_session.sh
// runs zuk and the mpv player through it in turns.
//
//   x_stopwatch [--frame RRGGBB] [--mark MS[,KEY]]... [--key KEY] -- COMMAND ARGS...
//
// Marks are milliseconds after the frame (or after the window without --frame); at each it
// prints the resident and peak memory and the share of a core used since the previous mark,
// then presses the mark's key if it has one ("click:X:Y" clicks at X, Y of the window). --key ends
// the program (without it the program is killed). A key is a key name with optional "ctrl+" in
// front. Output is "name=value" pairs, times in milliseconds. The stopwatch fails (exit 1, a
// message, no further figures) when the command ends before it is stopped, or ends by a
// signal or with a non-zero status after the key.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTimeout = std::chrono::seconds(30);

double MsSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "x_stopwatch: %s\n", what.c_str());
    std::exit(1);
}

struct Mark {
    int ms = 0;
    std::string key;  // pressed (or clicked) after the figures are read, when given
};

struct Options {
    std::optional<unsigned long> frameColour;
    std::vector<Mark> marks;
    std::string key;
    std::vector<char*> command;
};

Options Parse(int argc, char** argv) {
    Options o;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) Fail("an option lacks its value");
        const char* value = argv[++i];
        if (arg == "--frame") {
            o.frameColour = std::strtoul(value, nullptr, 16);
        } else if (arg == "--mark") {
            const char* comma = std::strchr(value, ',');
            o.marks.push_back({std::atoi(value), comma ? comma + 1 : ""});
        } else if (arg == "--key") {
            o.key = value;
        } else {
            Fail("unknown option");
        }
    }
    for (++i; i < argc; ++i) o.command.push_back(argv[i]);
    if (o.command.empty()) Fail("no command given");
    o.command.push_back(nullptr);
    return o;
}

pid_t Spawn(std::vector<char*>& command) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawnp(&pid, command[0], &actions, nullptr, command.data(), environ) != 0)
        Fail("cannot start the command");
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The command's process, and how it ended once it has.
struct Child {
    pid_t pid = 0;
    std::optional<int> status;  // waitpid's status, once reaped

    bool ended() {
        int s = 0;
        if (!status && ::waitpid(pid, &s, WNOHANG) == pid) status = s;
        return status.has_value();
    }
    bool endedWell() const { return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0; }
    std::string howEnded() const {
        if (WIFSIGNALED(*status))
            return "killed by signal " + std::to_string(WTERMSIG(*status)) + " (" +
                   strsignal(WTERMSIG(*status)) + ")";
        return "exit status " + std::to_string(WEXITSTATUS(*status));
    }
    // Fails when the command has ended: it had to be running still at this point.
    void expectRunning(const std::string& at) {
        if (ended()) Fail("the command ended " + at + ": " + howEnded());
    }
};

// The first top-level window mapped after the start.
Window AwaitMap(Display* d, Child& child) {
    const auto t0 = Clock::now();
    pollfd fd{ConnectionNumber(d), POLLIN, 0};
    while (Clock::now() - t0 < kTimeout) {
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && !e.xmap.override_redirect) return e.xmap.window;
        }
        child.expectRunning("before showing a window");
        ::poll(&fd, 1, 5);
    }
    Fail("no window was mapped");
}

// Whether at least a few dozen pixels of the window's area on screen have the colour (the
// picture is scaled and converted from YUV, so within a tolerance).
bool ShowsColour(Display* d, Window w, unsigned long rgb) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return false;
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, static_cast<unsigned>(a.width),
                              static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    if (!image) return false;
    const auto near = [](unsigned long p, unsigned long q, int shift) {
        return std::abs(static_cast<int>((p >> shift) & 0xff) -
                        static_cast<int>((q >> shift) & 0xff)) <= 24;
    };
    int hits = 0;
    for (int row = 0; row < a.height && hits < 64; row += 2)
        for (int col = 0; col < a.width && hits < 64; col += 2) {
            const unsigned long p = XGetPixel(image, col, row);
            if (near(p, rgb, 16) && near(p, rgb, 8) && near(p, rgb, 0)) ++hits;
        }
    XDestroyImage(image);
    return hits >= 64;
}

void AwaitColour(Display* d, Child& child, unsigned long rgb) {
    const auto t0 = Clock::now();
    while (Clock::now() - t0 < kTimeout) {
        // Any window of the program may hold the picture: the root's children are searched.
        Window root = 0, parent = 0, *children = nullptr;
        unsigned n = 0;
        XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n);
        bool found = false;
        for (unsigned i = 0; i < n && !found; ++i) found = ShowsColour(d, children[i], rgb);
        if (children) XFree(children);
        if (found) return;
        child.expectRunning("before its first frame");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Fail("the frame never showed");
}

long StatusKb(pid_t pid, const std::string& field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
    return -1;
}

// CPU time of every thread of the process, in nanoseconds (schedstat counts finer than the
// clock ticks of /proc/PID/stat).
double CpuNs(pid_t pid) {
    double total = 0;
    std::error_code ec;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream in(task.path() / "schedstat");
        double ns = 0;
        if (in >> ns) total += ns;
    }
    return total;
}

void PressKey(Display* d, Window w, const std::string& keys) {
    const bool ctrl = keys.rfind("ctrl+", 0) == 0;
    const KeySym sym = XStringToKeysym(keys.substr(ctrl ? 5 : 0).c_str());
    if (sym == NoSymbol) Fail("unknown key");
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    const KeyCode control = XKeysymToKeycode(d, XK_Control_L);
    const KeyCode key = XKeysymToKeycode(d, sym);
    if (ctrl) XTestFakeKeyEvent(d, control, True, 0);
    XTestFakeKeyEvent(d, key, True, 0);
    XTestFakeKeyEvent(d, key, False, 0);
    if (ctrl) XTestFakeKeyEvent(d, control, False, 0);
    XFlush(d);
}

// "click:X:Y" clicks the first mouse button at X, Y of the window; anything else is a key.
void Act(Display* d, Window w, const std::string& action) {
    int x = 0, y = 0;
    if (std::sscanf(action.c_str(), "click:%d:%d", &x, &y) != 2) return PressKey(d, w, action);
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &x, &y, &child);
    XTestFakeMotionEvent(d, DefaultScreen(d), x, y, 0);
    XTestFakeButtonEvent(d, 1, True, 0);
    XTestFakeButtonEvent(d, 1, False, 0);
    XFlush(d);
}

// Ends the command: kills it without a key, else presses the key and prints the time the
// command took to end by itself.
void Stop(Display* d, Window w, Child& child, const std::string& key) {
    if (key.empty()) {
        child.expectRunning("before it was stopped");
        ::kill(child.pid, SIGKILL);
        ::waitpid(child.pid, nullptr, 0);
        return;
    }
    const auto pressed = Clock::now();
    PressKey(d, w, key);
    while (!child.ended()) {
        if (Clock::now() - pressed > kTimeout) Fail("the key did not end the program");
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (!child.endedWell()) Fail("the command ended after the key, " + child.howEnded());
    std::printf("quit_ms=%.1f\n", MsSince(pressed));
}

}  // namespace

int main(int argc, char** argv) {
    Options o = Parse(argc, argv);
    Display* d = XOpenDisplay(nullptr);
    if (!d) Fail("no X display");
    // Windows come and go while they are searched: an error about one that just went is no
    // reason to stop.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);

    const auto start = Clock::now();
    Child child{Spawn(o.command), std::nullopt};
    const pid_t pid = child.pid;
    const Window window = AwaitMap(d, child);
    // The CPU time the program spent to get there: on a busy machine a steadier figure than
    // the wall time.
    std::printf("window_ms=%.1f window_cpu_ms=%.1f\n", MsSince(start), CpuNs(pid) / 1e6);
    if (o.frameColour) {
        AwaitColour(d, child, *o.frameColour);
        std::printf("frame_ms=%.1f\n", MsSince(start));
    }
    auto markedAt = Clock::now();
    double cpu = CpuNs(pid);
    int elapsed = 0;
    for (const Mark& mark : o.marks) {
        std::this_thread::sleep_for(std::chrono::milliseconds(mark.ms - elapsed));
        elapsed = mark.ms;
        const double nowCpu = CpuNs(pid);
        const double wall = MsSince(markedAt) * 1e6;
        const long rss = StatusKb(pid, "VmRSS"), peak = StatusKb(pid, "VmHWM");
        // Until it is reaped, a process that ended reads as one without memory or CPU time.
        child.expectRunning("before the mark at " + std::to_string(mark.ms) + " ms");
        std::printf("mark=%d rss_kb=%ld peak_kb=%ld cpu_percent=%.3f\n", mark.ms, rss, peak,
                    100 * (nowCpu - cpu) / wall);
        if (!mark.key.empty()) Act(d, window, mark.key);
        cpu = CpuNs(pid);
        markedAt = Clock::now();
    }
    Stop(d, window, child, o.key);
    XCloseDisplay(d);
    return 0;
}
