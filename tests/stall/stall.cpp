// Loaded with LD_PRELOAD, this stalls the program's main thread now and then
// as a virtual machine paused by its host does, where the pause is counted as
// processor time of the thread that was running: every one to two seconds on
// the clock, the main thread spins for 150 to 300 ms of its own processor
// time, in a signal handler, wherever it is. The timed checks must hold
// through that: a stall spoils one sample, never a check.
//
// The number of stalls is appended at exit to the file named by
// VELARNIX_STALL_REPORT, one line a process, so that a run can tell the
// stalls happened. A child forked for a death test has no timer and stalls
// nothing; one started anew loads the library and stalls as its parent does.
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr long kEveryMs[] = {1000, 2000};
constexpr long kStallMs[] = {150, 300};

std::atomic<unsigned long> g_stalls{0};
timer_t g_timer{};
pid_t g_process = 0;
unsigned g_seed = 1;

// A number from lo to hi; the handler calls it, so nothing but arithmetic.
long between(const long (&range)[2])
{
    g_seed = g_seed * 1103515245u + 12345u;
    return range[0] + long((g_seed >> 8) % unsigned(range[1] - range[0] + 1));
}

void arm()
{
    const long ms = between(kEveryMs);
    itimerspec at{};
    at.it_value.tv_sec = ms / 1000;
    at.it_value.tv_nsec = (ms % 1000) * 1000000L;
    timer_settime(g_timer, 0, &at, nullptr);
}

long threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000000000L + t.tv_nsec;
}

// Spins rather than sleeps: the stall is processor time of the main thread.
void stall(int)
{
    const int saved = errno;
    const long ns = between(kStallMs) * 1000000L;
    const long start = threadCpuNs();
    while (threadCpuNs() - start < ns) {
    }
    ++g_stalls;
    arm();
    errno = saved;
}

__attribute__((constructor)) void start()
{
    g_process = getpid();
    g_seed = unsigned(g_process) * 2654435761u ^ unsigned(time(nullptr));
    const int signal = SIGRTMIN + 4;
    struct sigaction on{};
    on.sa_handler = stall;
    on.sa_flags = SA_RESTART;
    sigemptyset(&on.sa_mask);
    if (sigaction(signal, &on, nullptr) != 0) {
        std::perror("stall: sigaction");
        std::abort();
    }
    // The signal goes to the thread that loads the library: the main thread,
    // where the tests run.
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = signal;
    event._sigev_un._tid = pid_t(syscall(SYS_gettid));
    if (timer_create(CLOCK_MONOTONIC, &event, &g_timer) != 0) {
        std::perror("stall: timer_create");
        std::abort();
    }
    arm();
}

__attribute__((destructor)) void report()
{
    if (getpid() != g_process)
        return;
    const char *path = std::getenv("VELARNIX_STALL_REPORT");
    if (!path)
        return;
    const int fd = open(path, O_WRONLY | O_APPEND | O_CREAT, 0600);
    if (fd < 0)
        return;
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%lu\n", g_stalls.load());
    if (write(fd, line, size_t(n)) != n)
        std::perror("stall: report");
    close(fd);
}

} // namespace
