// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up cost of whole processes, to their first shown window, against a reference program:
//   bench_startup PAIRS PROGRAM REFERENCE
// Runs the two alternately (the first of each pair alternates too), PAIRS pairs after one pair not
// counted, each in the current folder and environment, on the X display of DISPLAY. The moment a
// process has a top-level window mapped and viewable (found by its _NET_WM_PID, on the X server's own
// map events), its processor time so far (all its threads, ended ones included, in nanoseconds) and its
// peak and current resident memory are read from outside, and it is ended. Prints each pair, the
// medians and the median of the paired ratios. The programs carry nothing for this: they are measured
// as a user starts them.

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr auto kStartLimit = std::chrono::seconds(60);
// A fallback look at the windows, should a map event go unseen; the events normally come first.
constexpr int kLookEveryMs = 50;

struct Run {
    double cpuMs = 0;
    double peakMiB = 0;
    double residentMiB = 0;
    double wallMs = 0;
};

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Own(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

class Display {
public:
    Display()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const char name[] = "_NET_WM_PID";
        auto atom =
            Own(xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr));
        if (atom)
            pidAtom_ = atom->atom;
        // Map and create events of the root's children: the programs' windows, or the window manager's
        // frames, whose own children are watched as they come.
        Watch(root_);
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool Usable() const { return !xcb_connection_has_error(connection_) && pidAtom_ != XCB_ATOM_NONE; }

    // Waits until a window of `pid` is viewable; false when the limit passed or the process ended.
    bool WaitForWindow(pid_t pid, std::chrono::steady_clock::time_point limit)
    {
        pollfd watched{xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (std::chrono::steady_clock::now() < limit) {
            bool mapped = false;
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const int type = event->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY)
                    Watch(reinterpret_cast<xcb_create_notify_event_t*>(event)->window);
                else if (type == XCB_MAP_NOTIFY)
                    mapped = true;
                std::free(event);
            }
            xcb_flush(connection_);
            if (xcb_connection_has_error(connection_))
                return false;
            if (mapped && Shows(root_, pid, 0))
                return true;
            if (poll(&watched, 1, kLookEveryMs) == 0) {
                if (Shows(root_, pid, 0))
                    return true;
                int status = 0;
                if (waitpid(pid, &status, WNOHANG) == pid) {
                    std::fprintf(stderr, "bench_startup: process %d ended before showing a window\n", pid);
                    return false;
                }
            }
        }
        return false;
    }

private:
    void Watch(xcb_window_t window)
    {
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
    }

    // Whether a viewable window below `window` (the frames of a window manager included) carries `pid`.
    bool Shows(xcb_window_t window, pid_t pid, int depth)
    {
        auto tree = Own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
        if (!tree)
            return false;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        const int count = xcb_query_tree_children_length(tree.get());
        std::vector<xcb_get_window_attributes_cookie_t> states;
        std::vector<xcb_get_property_cookie_t> pids;
        for (int i = 0; i < count; ++i) {
            states.push_back(xcb_get_window_attributes(connection_, children[i]));
            pids.push_back(xcb_get_property(connection_, 0, children[i], pidAtom_, XCB_ATOM_CARDINAL, 0, 1));
        }
        std::vector<xcb_window_t> viewable;
        bool found = false;
        for (int i = 0; i < count; ++i) {
            auto state = Own(xcb_get_window_attributes_reply(connection_, states[i], nullptr));
            auto owner = Own(xcb_get_property_reply(connection_, pids[i], nullptr));
            if (!state || state->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            if (owner && xcb_get_property_value_length(owner.get()) == 4
                && *static_cast<const uint32_t*>(xcb_get_property_value(owner.get())) == static_cast<uint32_t>(pid))
                found = true;
            viewable.push_back(children[i]);
        }
        if (found || depth >= 2)
            return found;
        return std::any_of(viewable.begin(), viewable.end(),
                           [&](xcb_window_t child) { return Shows(child, pid, depth + 1); });
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
};

std::optional<double> CpuMs(pid_t pid)
{
    // The process's clock counts every thread, those already ended too, to the nanosecond.
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0)
        return std::nullopt;
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

// VmHWM and VmRSS of /proc/PID/status, in MiB.
std::optional<std::pair<double, double>> MemoryMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    double peak = -1;
    double resident = -1;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            peak = std::strtod(line.c_str() + 6, nullptr) / 1024;
        else if (line.rfind("VmRSS:", 0) == 0)
            resident = std::strtod(line.c_str() + 6, nullptr) / 1024;
    }
    if (peak < 0 || resident < 0)
        return std::nullopt;
    return std::pair{peak, resident};
}

std::optional<Run> Measure(Display& display, const std::string& program)
{
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const auto started = std::chrono::steady_clock::now();
    if (const int error = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        std::fprintf(stderr, "bench_startup: cannot start %s: %s\n", program.c_str(), std::strerror(error));
        return std::nullopt;
    }
    std::optional<Run> run;
    if (display.WaitForWindow(pid, started + kStartLimit)) {
        const auto shown = std::chrono::steady_clock::now();
        const std::optional<double> cpu = CpuMs(pid);
        const auto memory = MemoryMiB(pid);
        if (cpu && memory)
            run = Run{*cpu, memory->first, memory->second,
                      std::chrono::duration<double, std::milli>(shown - started).count()};
        else
            std::fprintf(stderr, "bench_startup: cannot read the processor time or memory of %s\n", program.c_str());
    } else {
        std::fprintf(stderr, "bench_startup: %s showed no window\n", program.c_str());
    }
    kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string BaseName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

template <typename Field>
std::vector<double> Column(const std::vector<Run>& runs, Field field)
{
    std::vector<double> values;
    for (const Run& run : runs)
        values.push_back(run.*field);
    return values;
}

void PrintSummary(const std::string& name, const std::vector<Run>& runs)
{
    const std::vector<double> cpu = Column(runs, &Run::cpuMs);
    const auto [least, most] = std::minmax_element(cpu.begin(), cpu.end());
    std::printf(
        "%-12s CPU to first window: median %.1f ms (%.1f to %.1f); peak memory %.1f MiB, resident %.1f MiB; "
        "shown after %.0f ms\n",
        name.c_str(), Median(cpu), *least, *most, Median(Column(runs, &Run::peakMiB)),
        Median(Column(runs, &Run::residentMiB)), Median(Column(runs, &Run::wallMs)));
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: bench_startup PAIRS PROGRAM REFERENCE\n");
        return 2;
    }
    const int pairs = std::atoi(argv[1]);
    const std::string programs[2] = {argv[2], argv[3]};
    Display display;
    if (!display.Usable()) {
        std::fprintf(stderr, "bench_startup: no X display (DISPLAY=%s)\n", std::getenv("DISPLAY"));
        return 1;
    }
    std::vector<Run> runs[2];
    std::vector<double> ratios;
    std::printf("pair  %14s  %14s  ratio\n", BaseName(programs[0]).c_str(), BaseName(programs[1]).c_str());
    // Pair 0 fills the file cache and is not counted.
    for (int pair = 0; pair <= pairs; ++pair) {
        std::optional<Run> measured[2];
        const int first = pair % 2;
        for (const int which : {first, 1 - first}) {
            measured[which] = Measure(display, programs[which]);
            if (!measured[which])
                return 1;
        }
        if (pair == 0)
            continue;
        const double ratio = measured[0]->cpuMs / measured[1]->cpuMs;
        std::printf("%4d  %11.1f ms  %11.1f ms  %5.2f\n", pair, measured[0]->cpuMs, measured[1]->cpuMs, ratio);
        std::fflush(stdout);
        runs[0].push_back(*measured[0]);
        runs[1].push_back(*measured[1]);
        ratios.push_back(ratio);
    }
    for (int which : {0, 1})
        PrintSummary(BaseName(programs[which]), runs[which]);
    std::printf("median of the %d paired CPU ratios: %.2f\n", pairs, Median(ratios));
    return 0;
}
