// Start-up pair: starts two programs in turn, A B then B A, and measures
// each from fork to the moment the window manager maps its window (the
// window becomes visible), and the process's peak memory up to then.
// Run on an X server with a window manager (see start_up_pair.sh).
//   start_up_pair <pairs> <program A> <program B>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Start {
    double milliseconds;
    double peakMebibytes;
};

// One start: the window counts as visible when a new top-level window of
// the root (the window manager's frame around it) is mapped.
Start StartOnce(xcb_connection_t* x, const char* program)
{
    const auto begin = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    double milliseconds = -1;
    pollfd watch{xcb_get_file_descriptor(x), POLLIN, 0};
    while (milliseconds < 0) {
        if (poll(&watch, 1, 10000) <= 0) {
            std::fprintf(stderr, "start_up_pair: %s showed no window within 10 s\n", program);
            std::exit(EXIT_FAILURE);
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && milliseconds < 0
                && !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect)
                milliseconds = std::chrono::duration<double, std::milli>(
                                   std::chrono::steady_clock::now() - begin).count();
            std::free(event);
        }
    }
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    // Let the window manager forget the window before the next start.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    while (xcb_generic_event_t* event = xcb_poll_for_event(x))
        std::free(event);
    return {milliseconds, usage.ru_maxrss / 1024.0};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <pairs> <program A> <program B>\n", argv[0]);
        return 2;
    }
    const int pairs = std::atoi(argv[1]);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "start_up_pair: no X server\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    std::vector<double> time[2], peak[2];
    for (int pair = 0; pair < pairs; ++pair) {
        // Alternating the order keeps a warm cache or a busy neighbour from
        // favouring one side.
        for (int turn = 0; turn < 2; ++turn) {
            const int side = (pair + turn) % 2;
            const Start start = StartOnce(x, argv[2 + side]);
            time[side].push_back(start.milliseconds);
            peak[side].push_back(start.peakMebibytes);
        }
    }
    for (int side = 0; side < 2; ++side)
        std::printf("%-40s median %.1f ms to a visible window, peak %.1f MiB\n", argv[2 + side],
                    Median(time[side]), Median(peak[side]));
    std::printf("A/B: %.2fx the time, %+.1f MiB at peak (medians of %d pairs)\n",
                Median(time[0]) / Median(time[1]), Median(peak[0]) - Median(peak[1]), pairs);
    xcb_disconnect(x);
    return 0;
}
