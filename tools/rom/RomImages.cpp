/*
 * Builds the seven images in resource order: the frequency and wave words are computed once each
 * and split into separate low-byte and high-byte images, while the program image comes ready-made.
 */
#include "rom/RomImages.h"

#include "rom/FrequencyRom.h"
#include "rom/ProgramRom.h"
#include "rom/WaveRom.h"

namespace t617::romgen
{
namespace
{
// Bytes [first, first + 2048) of the 16-bit words, low or high byte.
template <std::size_t N>
RomImage splitWords (const std::array<uint16_t, N>& words, std::size_t first, bool highByte)
{
    RomImage image {};
    // Each image takes 2048 consecutive words from first; the 4096 wave words hold eight 512-word
    // waves, so first = 0 gives waves 0-3 and first = imageSize gives waves 4-7.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = (uint8_t) (highByte ? words[first + i] >> 8 : words[first + i] & 0xff);
    return image;
}
} // namespace

std::array<NamedRomImage, numImages> makeRomImages()
{
    const auto frequencies = makeFrequencyRom();
    const auto waves = makeWaveRom();

    return { {
        { "DD1.BIN", splitWords (frequencies, 0, false) },
        { "DD2.BIN", splitWords (frequencies, 0, true) },
        { "DD13.BIN", splitWords (waves, 0, false) },
        { "DD14.BIN", splitWords (waves, 0, true) },
        { "DD16.BIN", makeProgramImage() },
        { "DD18.BIN", splitWords (waves, (std::size_t) imageSize, false) },
        { "DD19.BIN", splitWords (waves, (std::size_t) imageSize, true) },
    } };
}
} // namespace t617::romgen
