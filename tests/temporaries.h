#pragma once
// What a test program keeps in the temporary folder (its temporary home, the
// sandboxes and the data files written into them, some of tens of
// megabytes), for an end that runs no destructors: a timed check's watchdog
// ends the program with _Exit while the check's work still runs. Whoever
// makes such a folder registers it for as long as it stands; the watchdog
// removes what is registered before it ends the program.
//
// The removal runs on the watchdog's thread while the program's own thread
// goes on with its work, so it shares nothing with it but the list below,
// under a lock held only to copy it: paths removed with std::filesystem, no
// Qt object. A file the work writes meanwhile can keep a folder from going,
// so the removal is tried again a few times.
//
// A path counts only in the process that registered it: a child forked for
// a death test shares the parent's list, and must not take the parent's
// home with it when it is stopped.
//
// A program killed beyond any clean-up (a SIGKILL) still leaves its folders.
// They are named for the process that made them, with its id and its start
// time, so that the next test program removes them once that process is
// gone, and never the folders of one that still runs, nor those of another
// process that got the same id later.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace velarnix_temporaries {

// The start of every name: "velarnix-test-<pid>.<start>-<kind>-XXXXXX".
inline const std::string kPrefix = "velarnix-test-";

// When process `pid` started, in clock ticks since boot, or empty when no
// such process runs.
inline std::string startOf(const std::string &pid)
{
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto name = line.rfind(')'); // the program's name may hold anything
    if (name == std::string::npos)
        return {};
    std::istringstream fields(line.substr(name + 1));
    std::string field;
    for (int i = 3; i <= 22; ++i) // the start time is the 22nd field
        if (!(fields >> field))
            return {};
    return field;
}

// A template for a folder of this process's own, its name ending in XXXXXX.
inline std::string folderTemplate(const std::string &kind)
{
    const std::string pid = std::to_string(getpid());
    return kPrefix + pid + "." + startOf(pid) + "-" + kind + "-XXXXXX";
}

// Removes from `folder` what test programs left there whose process is gone.
inline void removeLeftBehind(const std::string &folder)
{
    const auto digits = [](const std::string &s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    std::error_code error; // other test programs add and remove folders meanwhile
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.rfind(kPrefix, 0) != 0)
            continue;
        const auto dot = name.find('.', kPrefix.size());
        const auto dash = name.find('-', kPrefix.size());
        if (dot == std::string::npos || dash == std::string::npos || dot > dash)
            continue;
        const std::string pid = name.substr(kPrefix.size(), dot - kPrefix.size());
        const std::string start = name.substr(dot + 1, dash - dot - 1);
        if (!digits(pid) || !digits(start) || startOf(pid) == start)
            continue;
        std::error_code ignored;
        std::filesystem::remove_all(entry->path(), ignored);
    }
}

struct Registry {
    std::mutex lock;
    std::vector<std::pair<pid_t, std::string>> paths;
};

// Never destroyed: the watchdog may still read it while the program exits.
inline Registry &registry()
{
    static Registry *const r = new Registry;
    return *r;
}

inline void add(const std::string &path)
{
    Registry &r = registry();
    const std::lock_guard<std::mutex> hold(r.lock);
    r.paths.emplace_back(getpid(), path);
}

inline void forget(const std::string &path)
{
    Registry &r = registry();
    const std::lock_guard<std::mutex> hold(r.lock);
    std::erase(r.paths, std::make_pair(getpid(), path));
}

// Removes every path this process registered, and all under it.
inline void removeAll()
{
    std::vector<std::string> mine;
    {
        Registry &r = registry();
        const std::lock_guard<std::mutex> hold(r.lock);
        for (const auto &[pid, path] : r.paths)
            if (pid == getpid())
                mine.push_back(path);
    }
    for (const std::string &path : mine) {
        std::error_code error;
        for (int attempt = 0; attempt < 5 && std::filesystem::exists(std::filesystem::symlink_status(path, error));
             ++attempt)
            std::filesystem::remove_all(path, error);
    }
}

// Ends the program from a thread beside its work, for a check's watchdog or
// the program's time limit, once it has said why: what it printed goes out,
// what it registered goes, and it exits failing. _Exit runs no destructor,
// and the work cannot be waited for.
[[noreturn]] inline void endProgram()
{
    std::fflush(stderr);
    std::fflush(stdout);
    removeAll();
    std::_Exit(1);
}

} // namespace velarnix_temporaries
