// How many cores this process may actually run on: the affinity mask it was
// started with (taskset, a host's pinning, a container's cpuset), not the count of
// cores in the machine, which std::thread::hardware_concurrency reports. Work
// split over more threads than that only waits on itself.
//
// Any thread; asks the system on every call.
#pragma once

namespace t617
{
int usableCoreCount() noexcept;
} // namespace t617
