#pragma once
// A test program's last-resort time limit, set below CTest's TIMEOUT for the
// test: past it, the program names the test running and what it was doing
// (the work of a timed check, its floor, or neither), removes what it made in
// the temporary folder (temporaries.h) and ends. Killed by CTest instead, it
// would leave all that behind and say nothing of where it hung.
//
// This is no timed check of speed: a test meets its limit only when it hangs,
// or when work or a floor runs away where the timed checks' watchdog
// (timing.h) does not see it, as it times samples of the work against a
// floor measured first, and a floor has nothing to be held against.
//
// The limit is on the clock, as CTest's is, and runs on a thread of its own
// that shares nothing with the program's work but the state below, under a
// lock.
#include "temporaries.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace velarnix_deadline {

// The test running now, "Suite.Name", or empty outside a test.
inline std::string currentTest()
{
    const ::testing::TestInfo *t = ::testing::UnitTest::GetInstance()->current_test_info();
    return t ? std::string(t->test_suite_name()) + "." + t->name() : std::string();
}

// What names a program in what it prints: the test, or the program.
inline std::string owner()
{
    const std::string test = currentTest();
    return test.empty() ? std::string(program_invocation_short_name) : test;
}

struct State {
    const pid_t process = getpid();
    std::mutex lock;
    std::condition_variable changed;
    std::chrono::steady_clock::time_point at;
    double seconds = 0;
    std::string doing;
    bool watching = false;
};

// Never destroyed: the limit's thread waits on it while the program exits.
// A child forked for a death test has none of its parent's threads, and a
// lock and a condition of its own.
inline State &state()
{
    static State *s = new State;
    if (s->process != getpid())
        s = new State;
    return *s;
}

// What the program is doing for as long as this stands ("the floor of ..."),
// for the message at the limit.
class Doing {
public:
    explicit Doing(std::string what)
    {
        const std::lock_guard<std::mutex> hold(state().lock);
        m_previous = std::exchange(state().doing, std::move(what));
    }
    ~Doing()
    {
        const std::lock_guard<std::mutex> hold(state().lock);
        state().doing = std::move(m_previous);
    }
    Doing(const Doing &) = delete;
    Doing &operator=(const Doing &) = delete;

private:
    std::string m_previous;
};

// Ends the program `seconds` from now, unless it ends first; called again,
// sets the limit anew from then.
inline void stopAfter(double seconds)
{
    State &s = state();
    const std::lock_guard<std::mutex> hold(s.lock);
    s.seconds = seconds;
    s.at = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(seconds));
    s.changed.notify_all();
    if (s.watching)
        return;
    s.watching = true;
    std::thread([&s] {
        std::unique_lock<std::mutex> held(s.lock);
        while (std::chrono::steady_clock::now() < s.at)
            s.changed.wait_until(held, s.at);
        const std::string doing = s.doing.empty() ? "outside any timed check" : "in " + s.doing;
        const double seconds = s.seconds;
        held.unlock();
        std::fprintf(stderr, "%s: stopped: still running at the test program's time limit of %.0f s, %s\n",
                     owner().c_str(), seconds, doing.c_str());
        velarnix_temporaries::endProgram();
    }).detach();
}

} // namespace velarnix_deadline
