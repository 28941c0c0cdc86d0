#pragma once
// Files that cannot be read, for root too: tests of such files must check
// something where CI runs them, as root.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace velarnix_test {

// While it lives, the calling thread meets file permissions as any user
// does: root's power to read and write past them is put aside, and given
// back afterwards. A process without that power is left as it is.
class PermissionsApply {
public:
    PermissionsApply()
    {
        syscall(SYS_capget, &header, saved);
        __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        syscall(SYS_capset, &header, lowered);
    }
    ~PermissionsApply() { syscall(SYS_capset, &header, saved); }
    PermissionsApply(const PermissionsApply &) = delete;
    PermissionsApply &operator=(const PermissionsApply &) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
};

} // namespace velarnix_test
