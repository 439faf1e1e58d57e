/*
 * Counts the cores this process may run on: the Linux affinity mask where it can be read,
 * otherwise hardware_concurrency.
 */
#include "engine/UsableCores.h"

#include <algorithm>
#include <thread>

#if defined(__linux__)
 #include <sched.h>
#endif

namespace t617
{
int usableCoreCount() noexcept
{
#if defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO (&allowed);
    if (sched_getaffinity (0, sizeof allowed, &allowed) == 0)
        return std::max (1, CPU_COUNT (&allowed));
#endif
    // hardware_concurrency may report 0 when it cannot tell, so the max keeps the result at 1 or
    // more.
    return (int) std::max (1u, std::thread::hardware_concurrency());
}
} // namespace t617
