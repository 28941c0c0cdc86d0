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
#include <filesystem>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace velarnix_temporaries {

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

} // namespace velarnix_temporaries
