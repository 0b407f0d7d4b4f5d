// Start-up of the program against its floor, on the X server of $DISPLAY (Xvfb): the time from
// exec to the first drawing into a window of the started program, and its resident memory once
// the window shows. The two programs are started in turn, so that whatever else the machine does
// falls on both alike; medians are reported. SETTING, when given, names the setting that both
// run in (the environment this program was started in) in the rows' measures.
//   usage: startup_bench RUNS PROGRAM FLOOR [SETTING]

#include "ask_to_close.h"
#include "bench_table.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Drawing is over once the window has been quiet this long; then its memory is read.
constexpr auto Settle = std::chrono::milliseconds(300);
// Only a program that does not start at all takes this long.
constexpr auto Limit = std::chrono::seconds(20);

struct Start {
    double milliseconds = 0;
    double residentKiB = 0;
};

double residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr);
        }
    }
    return 0;
}

XErrorHandler defaultErrorHandler = nullptr;
int damageErrorBase = 0;

// Other clients' windows come and go while they are watched: one may be gone before it is asked
// about, or be one that cannot be drawn into. Such an error is no fault of the measure; any
// other is, and ends it as Xlib would.
int onXError(Display* display, XErrorEvent* error) {
    const bool windowGone = error->error_code == BadWindow || error->error_code == BadDrawable ||
                            error->error_code == damageErrorBase + BadDamage;
    const bool notDrawable = error->error_code == BadMatch;
    return windowGone || notDrawable ? 0 : defaultErrorHandler(display, error);
}

// Whether the window was made by the process `pid`, as it says in _NET_WM_PID.
bool madeBy(Display* display, Window window, pid_t pid) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    const bool read = XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type,
                                         &format, &count, &after, &value) == Success;
    const bool made = read && value != nullptr && format == 32 && count == 1 &&
                      *reinterpret_cast<const long*>(value) == pid;
    if (value != nullptr) {
        XFree(value);
    }
    return made;
}

// Waits for the next event until the deadline; false when none came. Sleeps on the connection,
// so that the watcher takes no processor time from the program that it watches.
bool nextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
    while (XPending(display) == 0) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    XNextEvent(display, &event);
    return true;
}

std::optional<Start> startOnce(Display* display, int damageEvent, const char* program) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    const auto begin = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }

    std::optional<Clock::time_point> firstDrawing;
    Window drawn = 0;
    // Whether a drawn window is the program's, once asked.
    std::map<Drawable, bool> ours;
    auto deadline = begin + Limit;
    XEvent event;
    while (nextEvent(display, event, deadline)) {
        if (event.type == CreateNotify) {
            // Every window that can be drawn into is watched from its creation, before it can
            // draw; whose it is shows only later. The server drops the watch with the window.
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xcreatewindow.window, &attributes) != 0 &&
                attributes.c_class == InputOutput) {
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            }
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
            auto owner = ours.find(notify.drawable);
            if (owner == ours.end()) {
                owner =
                    ours.emplace(notify.drawable, madeBy(display, notify.drawable, child)).first;
            }
            if (!owner->second) {
                XDamageDestroy(display, notify.damage);
                continue;
            }
            XDamageSubtract(display, notify.damage, None, None);
            if (!firstDrawing) {
                firstDrawing = Clock::now();
                drawn = notify.drawable;
            }
            deadline = Clock::now() + Settle;
        }
        if (firstDrawing && Clock::now() >= deadline) {
            break;
        }
    }

    std::optional<Start> start;
    if (firstDrawing) {
        start = Start{std::chrono::duration<double, std::milli>(*firstDrawing - begin).count(),
                      residentKiB(child)};
        AskToClose(display, drawn);
    } else {
        kill(child, SIGKILL);
    }
    XSelectInput(display, root, NoEventMask);
    int status = 0;
    const auto end = Clock::now() + Limit;
    while (waitpid(child, &status, WNOHANG) != child) {
        if (Clock::now() > end) {
            kill(child, SIGKILL);
        }
        usleep(1000);
    }
    XSync(display, True);
    return start;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: startup_bench RUNS PROGRAM FLOOR [SETTING]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string measure = argc == 5 ? std::string("Start-up ") + argv[4] : "Start-up";
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    if (display == nullptr || XDamageQueryExtension(display, &damageEvent, &damageErrorBase) == 0) {
        std::fprintf(stderr, "startup_bench: needs an X server with the DAMAGE extension\n");
        return 2;
    }
    defaultErrorHandler = XSetErrorHandler(onXError);

    // One start of each first, not counted: it fills the system's file and font caches.
    startOnce(display, damageEvent, argv[2]);
    startOnce(display, damageEvent, argv[3]);
    // Each run starts both, in turns that swap their order, and keeps their ratio: a slow spell
    // of the machine then falls on both halves of a pair, and the median of the pairs' ratios
    // sees through it.
    std::vector<double> times[2];
    std::vector<double> memory[2];
    std::vector<double> timeRatios;
    std::vector<double> memoryRatios;
    for (int run = 0; run < runs; ++run) {
        std::optional<Start> starts[2];
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (run + turn) % 2;
            starts[which] = startOnce(display, damageEvent, argv[2 + which]);
            if (!starts[which]) {
                std::fprintf(stderr, "startup_bench: %s drew no window\n", argv[2 + which]);
                return 1;
            }
        }
        for (int which = 0; which < 2; ++which) {
            times[which].push_back(starts[which]->milliseconds);
            memory[which].push_back(starts[which]->residentKiB);
        }
        timeRatios.push_back(starts[0]->milliseconds / starts[1]->milliseconds);
        memoryRatios.push_back(starts[0]->residentKiB / starts[1]->residentKiB);
    }
    XCloseDisplay(display);

    bench::Table table;
    table.Ratio(measure + ": exec to first drawing under Xvfb (ms, medians of " +
                    std::to_string(runs) + " pairs)",
                bench::Format(median(times[0])), median(times[1]), median(timeRatios), 1.10);
    table.Ratio(measure + ": resident memory once drawn (KiB, medians)",
                bench::Format(median(memory[0])), median(memory[1]), median(memoryRatios), 1.10);
    table.Print();
    return 0;
}
