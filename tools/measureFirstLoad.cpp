// Times what a host waits for when it first loads the plug-in, in a fresh
// process: loading the VST2 library, creating the instance through the entry
// point (the processor, and with it the factory tables), and opening and
// preparing it at 48 kHz with 512-sample blocks. Prints wall and CPU time (all
// threads of the process; the system's share is mostly clearing fresh pages,
// which on a virtual machine varies a lot from run to run) of each step, and
// the peak resident memory.
//
// One load per process, so repeat it from the shell and pin it to see a given
// machine, e.g. one core:
//     for i in $(seq 10); do taskset -c 0 build/tools/measureFirstLoad; done
// An argument names another plug-in library to load.
#define FST_DONT_DEPRECATE_UNKNOWN 1
#define FST2VST 1
#include <pluginterfaces/fst/fst.h>

#include <dlfcn.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

namespace
{
t_fstPtrInt hostCallback (AEffect*, int opcode, int, t_fstPtrInt, void*, float)
{
    return opcode == audioMasterVersion ? 2400 : 0;
}

struct Moment
{
    double wallMs, userMs, systemMs;

    static Moment now()
    {
        rusage usage {};
        getrusage (RUSAGE_SELF, &usage);
        const auto ms = [] (const timeval& t) { return (double) t.tv_sec * 1.0e3 + (double) t.tv_usec * 1.0e-3; };
        const auto wall = std::chrono::steady_clock::now().time_since_epoch();
        return { std::chrono::duration<double, std::milli> (wall).count(), ms (usage.ru_utime), ms (usage.ru_stime) };
    }
};

void print (const char* step, const Moment& from, const Moment& to)
{
    std::printf ("  %-14s %7.1f ms wall %7.1f ms cpu (%.1f user, %.1f system)\n", step, to.wallMs - from.wallMs,
                 to.userMs + to.systemMs - from.userMs - from.systemMs, to.userMs - from.userMs,
                 to.systemMs - from.systemMs);
}
} // namespace

int main (int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : CANTAVEL_VST2_PATH;

    const auto start = Moment::now();
    void* library = dlopen (path, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
    {
        std::fprintf (stderr, "%s\n", dlerror());
        return 1;
    }
    using Entry = AEffect* (*) (audioMasterCallback);
    const auto entry = reinterpret_cast<Entry> (dlsym (library, "VSTPluginMain"));
    if (entry == nullptr)
    {
        std::fprintf (stderr, "no VSTPluginMain in %s\n", path);
        return 1;
    }
    const auto loaded = Moment::now();

    AEffect* effect = entry (hostCallback);
    if (effect == nullptr)
    {
        std::fprintf (stderr, "the entry point made no instance\n");
        return 1;
    }
    const auto created = Moment::now();

    effect->dispatcher (effect, effOpen, 0, 0, nullptr, 0.0f);
    effect->dispatcher (effect, effSetSampleRate, 0, 0, nullptr, 48000.0f);
    effect->dispatcher (effect, effSetBlockSize, 0, 512, nullptr, 0.0f);
    effect->dispatcher (effect, effMainsChanged, 0, 1, nullptr, 0.0f);
    const auto prepared = Moment::now();

    rusage usage {};
    getrusage (RUSAGE_SELF, &usage);
    std::printf ("peak resident memory %.0f MB\n", (double) usage.ru_maxrss / 1024.0);
    print ("first load", start, prepared);
    print ("entry onwards", loaded, prepared);
    print ("load library", start, loaded);
    print ("create", loaded, created);
    print ("open, prepare", created, prepared);
    std::fflush (stdout);

    effect->dispatcher (effect, effMainsChanged, 0, 0, nullptr, 0.0f);
    effect->dispatcher (effect, effClose, 0, 0, nullptr, 0.0f);
    return 0;
}
