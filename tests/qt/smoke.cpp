// Starts the real program on the X server of $DISPLAY, finds its window by title, checks that it
// is shown, asks it to close as a window manager's close button does, and expects the program to
// end with status 0.
//   usage: smoke PROGRAM

#include "ask_to_close.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::string_view Title = "Convertisseur mm <> in";
// Generous bounds that only a hung program reaches, on any machine.
constexpr auto ShowLimit = std::chrono::seconds(30);
constexpr auto EndLimit = std::chrono::seconds(30);

// Searches depth first and tests a window's own name before its children's, so the outermost match
// on a branch wins. The name must equal Title byte for byte; an unnamed window is passed over, but
// its children are still searched.
std::optional<Window> findByTitle(Display* display, Window window) {
    XTextProperty name{};
    if (XGetWMName(display, window, &name) != 0 && name.value != nullptr) {
        const bool match = std::string_view(reinterpret_cast<const char*>(name.value)) == Title;
        XFree(name.value);
        if (match) {
            return window;
        }
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::optional<Window> found;
    if (XQueryTree(display, window, &root, &parent, &children, &count) != 0) {
        for (unsigned i = 0; i < count && !found; ++i) {
            found = findByTitle(display, children[i]);
        }
        XFree(children);
    }
    return found;
}

// IsViewable requires every ancestor to be mapped too, so a mapped window inside an unmapped one
// does not count as shown.
bool isViewable(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

int fail(const char* what) {
    std::fprintf(stderr, "smoke: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        return fail("usage: smoke PROGRAM");
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return fail("no X server on $DISPLAY");
    }
    const pid_t program = fork();
    if (program == 0) {
        // execl returns only when it fails. _exit then ends the child without running the exit
        // handlers or flushing the stdio buffers copied from the parent, and the wait loop below
        // reports an early end.
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        _exit(127);
    }

    const auto start = std::chrono::steady_clock::now();
    std::optional<Window> window;
    // The window is empty at first, so the body runs at least once. Each round searches again from
    // the root, so a window found before it is viewable is looked up afresh.
    while (!(window && isViewable(display, *window))) {
        if (std::chrono::steady_clock::now() - start > ShowLimit) {
            kill(program, SIGKILL);
            return fail("no window shown");
        }
        int status = 0;
        // With WNOHANG, waitpid gives 0 while the program runs and its pid once it has ended.
        if (waitpid(program, &status, WNOHANG) == program) {
            return fail("the program ended before showing its window");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        window = findByTitle(display, DefaultRootWindow(display));
    }
    std::printf("smoke: window 0x%lx shown\n", *window);
    AskToClose(display, *window);

    int status = 0;
    while (waitpid(program, &status, WNOHANG) != program) {
        // Both limits count from the launch: a window shown after 2 s leaves 58 s for the end.
        if (std::chrono::steady_clock::now() - start > ShowLimit + EndLimit) {
            kill(program, SIGKILL);
            return fail("the program did not end when its window was closed");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XCloseDisplay(display);
    // The exit status has meaning only after a normal exit, so WIFEXITED is tested first; death by
    // a signal fails here too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return fail("the program did not end with status 0");
    }
    std::printf("smoke: closed, status 0\n");
    return 0;
}
