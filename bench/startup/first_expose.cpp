// SPDX-License-Identifier: MIT
// Starts a program and prints, in microseconds, how long it took until one of its windows got
// its first Expose event, watched from outside through the X server: this client selects the
// same events on every new top-level window. The program is then ended.
//   first_expose PROGRAM [ARGUMENTS...]     (DISPLAY names the server)

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

// A window may be gone before this client asks for its events (toolkits make short-lived ones).
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

void Watch(Display* display, Window window) {
    XSelectInput(display, window, ExposureMask | SubstructureNotifyMask | StructureNotifyMask);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_expose PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_expose: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreError);
    // New top-level windows, and new frames a window manager puts them into.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            Watch(display, event.xcreatewindow.window);
        } else if (event.type == ReparentNotify) {
            Watch(display, event.xreparent.window);
        } else if (event.type == Expose) {
            const auto elapsed =
                std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
            std::printf("%lld\n", static_cast<long long>(elapsed.count()));
            break;
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
