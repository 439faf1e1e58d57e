// What the built plug-in modules show the host's dynamic linker. A symbol a
// module exports can be bound to another module's symbol of the same name in a
// host that loads plug-ins into one symbol scope; every JUCE plug-in has JUCE's
// classes and a BinaryData namespace, so those must stay inside the module.
#include "HostedPlugin.h"

#include <elf.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace
{
using namespace hosttest;

// The names of the symbols an ELF64 shared object defines and exports.
std::set<std::string> exportedSymbols (const std::string& path)
{
    std::ifstream file (path, std::ios::binary);
    const std::vector<char> bytes { std::istreambuf_iterator<char> (file), {} };
    std::set<std::string> names;

    const auto at = [&] (size_t offset, size_t size) { return offset + size <= bytes.size() ? bytes.data() + offset : nullptr; };
    const auto* header = reinterpret_cast<const Elf64_Ehdr*> (at (0, sizeof (Elf64_Ehdr)));
    if (header == nullptr || header->e_ident[EI_CLASS] != ELFCLASS64)
        return names;

    const auto* sections = reinterpret_cast<const Elf64_Shdr*> (at (header->e_shoff, header->e_shnum * sizeof (Elf64_Shdr)));
    if (sections == nullptr)
        return names;

    for (int i = 0; i < header->e_shnum; ++i)
    {
        const auto& table = sections[i];
        if (table.sh_type != SHT_DYNSYM || table.sh_link >= header->e_shnum)
            continue;

        const auto& strings = sections[table.sh_link];
        const auto* symbols = reinterpret_cast<const Elf64_Sym*> (at (table.sh_offset, table.sh_size));
        const auto* text = at (strings.sh_offset, strings.sh_size);
        if (symbols == nullptr || text == nullptr)
            return names;

        for (size_t s = 0; s < table.sh_size / sizeof (Elf64_Sym); ++s)
        {
            const auto binding = ELF64_ST_BIND (symbols[s].st_info);
            if (symbols[s].st_shndx != SHN_UNDEF && binding != STB_LOCAL && symbols[s].st_name < strings.sh_size)
                names.insert (text + symbols[s].st_name);
        }
    }
    return names;
}

// The standard library's own template instances and type information, which
// libstdc++ declares visible whatever a module is compiled with.
bool isStandardLibraryInstance (const std::string& name)
{
    for (const char* prefix : { "_ZNSt", "_ZNKSt", "_ZSt", "_ZZNSt", "_ZGVZNSt", "_ZGVNSt", "_ZTISt", "_ZTSSt", "_ZTVSt",
                                "_ZTINSt", "_ZTSNSt", "_ZTVNSt", "_ZTIF", "_ZTSF", "_ZTIPF", "_ZTSPF", "_ZN9__gnu_cxx",
                                "_ZNK9__gnu_cxx" })
        if (name.rfind (prefix, 0) == 0)
            return true;
    return false;
}

using ModuleExports = ::testing::TestWithParam<FormatCase>;

TEST_P (ModuleExports, nothingButTheEntryPointsAndTheStandardLibrarysInstances)
{
    const std::string module = GetParam().isVst3 ? std::string (GetParam().path) + "/Contents/x86_64-linux/Cantavel.so"
                                                 : std::string (GetParam().path);
    const std::set<std::string> entryPoints { "GetPluginFactory", "ModuleEntry", "ModuleExit", // VST3
                                              "VSTPluginMain", "main",                          // VST2
                                              "_edata", "_end", "__bss_start" };                // the linker's
    const auto exported = exportedSymbols (module);
    ASSERT_FALSE (exported.empty()) << "no dynamic symbols read from " << module;

    for (const auto& name : exported)
        EXPECT_TRUE (entryPoints.count (name) != 0 || isStandardLibraryInstance (name)) << name;

    const auto hasEntry = [&] (const char* name) { return exported.count (name) != 0; };
    if (GetParam().isVst3)
        EXPECT_TRUE (hasEntry ("GetPluginFactory") && hasEntry ("ModuleEntry") && hasEntry ("ModuleExit"));
    else
        EXPECT_TRUE (hasEntry ("VSTPluginMain"));
}

INSTANTIATE_TEST_SUITE_P (Deliverables, ModuleExports, bothFormats(), formatLabel);
} // namespace
