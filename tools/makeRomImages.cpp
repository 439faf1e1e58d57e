// Writes the seven ROM images computed by the generator library into a folder:
//   makeRomImages [folder]
// The default folder is the source tree's resources/. The output depends only on
// the generator's formulas, so running it twice gives the same files.
#include "rom/RomImages.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main (int argc, char** argv)
{
    namespace fs = std::filesystem;

    const fs::path folder = argc > 1 ? fs::path (argv[1])
                                     : fs::path (__FILE__).parent_path().parent_path() / "resources";

    std::error_code error;
    fs::create_directories (folder, error);

    for (const auto& image : t617::romgen::makeRomImages())
    {
        const fs::path file = folder / image.fileName;
        std::ofstream out (file, std::ios::binary | std::ios::trunc);
        out.write (reinterpret_cast<const char*> (image.bytes.data()), (std::streamsize) image.bytes.size());
        out.close();

        if (! out)
        {
            std::cerr << "makeRomImages: cannot write " << file << '\n';
            return 1;
        }

        std::cout << file.string() << '\n';
    }

    return 0;
}
