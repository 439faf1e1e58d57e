// Writes every registered gallery picture as a PNG into the folder given as the
// first argument (default: ./gallery).
#include "Gallery.h"

#include <iostream>

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI gui;
    const juce::File folder = juce::File::getCurrentWorkingDirectory().getChildFile (argc > 1 ? argv[1] : "gallery");
    folder.createDirectory();

    int written = 0;
    for (auto& picture : cantavel::gallery::pictures())
    {
        const auto image = picture.draw();
        const auto file = folder.getChildFile (picture.name + ".png");
        file.deleteFile();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat png;
        if (! image.isValid() || ! out.openedOk() || ! png.writeImageToStream (image, out))
        {
            std::cerr << "could not write " << file.getFullPathName() << "\n";
            return 1;
        }
        ++written;
    }
    std::cout << written << " pictures in " << folder.getFullPathName() << "\n";
    return 0;
}
