// Test helper: a golden file of stored references under tests/engine/golden/,
// one record per line, "<name> <field> <values...>". A test compares its results
// with the records, or, with CANTAVEL_WRITE_GOLDEN=1 set, writes them anew (the
// file is rewritten in the source tree; review and commit the difference).
//
// Hashes of float bits are compared to the bit: a mismatch is reported, and is an
// error only when CANTAVEL_GOLDEN_EXACT=1 is set, since the FFT library's choice
// of kernels may differ on another CPU. Use that to prove a change is bit for bit.
#pragma once

#include "tests/engine/FloatBits.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace t617::test
{
inline bool envSet (const char* name)
{
    const char* v = std::getenv (name);
    return v != nullptr && *v != '\0' && std::string (v) != "0";
}

// FNV-1a over the bytes of each float's bits, low byte first.
inline uint64_t hashFloatBits (uint64_t h, const float* x, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        const uint32_t b = bitsOf (x[i]);
        for (int k = 0; k < 4; ++k)
            h = (h ^ ((b >> (8 * k)) & 0xffu)) * 0x100000001b3ull;
    }
    return h;
}

inline constexpr uint64_t hashSeed = 0xcbf29ce484222325ull;

class GoldenFile
{
public:
    // `heading` is the file's first line, a comment that says which test writes it.
    GoldenFile (const char* fileName, const char* headingText)
        : path (std::string (CANTAVEL_SOURCE_DIR) + "/tests/engine/golden/" + fileName),
          heading (headingText),
          writing (envSet ("CANTAVEL_WRITE_GOLDEN"))
    {
        if (! writing)
            readRecords();
    }

    ~GoldenFile()
    {
        if (! writing)
            return;
        std::ofstream outFile (path);
        outFile << heading << "\n" << out.str();
    }

    GoldenFile (const GoldenFile&) = delete;
    GoldenFile& operator= (const GoldenFile&) = delete;

    void hash (const std::string& name, uint64_t h)
    {
        char text[20];
        std::snprintf (text, sizeof text, "%016" PRIx64, h);
        const std::string actual = text;
        if (writing)
        {
            out << name << " hash " << actual << "\n";
            return;
        }
        const auto& expected = values (name + " hash");
        const bool same = ! expected.empty() && expected[0] == actual;
        if (! same)
            std::printf ("[golden] %s: not bit for bit the reference\n", name.c_str());
        if (envSet ("CANTAVEL_GOLDEN_EXACT"))
        {
            EXPECT_TRUE (same) << name << " differs in its bits from the reference";
        }
    }

    void field (const std::string& name, const std::string& fieldName, const std::vector<double>& actual,
                const std::function<bool (double, double)>& close)
    {
        if (writing)
        {
            out << name << " " << fieldName;
            for (const double v : actual)
            {
                char text[40];
                std::snprintf (text, sizeof text, "%.9g", v);
                out << " " << text;
            }
            out << "\n";
            return;
        }
        const auto& expected = values (name + " " + fieldName);
        ASSERT_EQ (expected.size(), actual.size()) << name << " " << fieldName << ": missing or short reference";
        int failures = 0;
        for (size_t i = 0; i < actual.size() && failures < 5; ++i)
        {
            const double e = std::stod (expected[i]);
            if (! close (actual[i], e))
            {
                ADD_FAILURE() << name << " " << fieldName << "[" << i << "]: " << actual[i] << ", reference " << e;
                ++failures;
            }
        }
    }

private:
    void readRecords()
    {
        std::ifstream in (path);
        std::string line;
        while (std::getline (in, line))
        {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream words (line);
            std::string name, fieldName, word;
            words >> name >> fieldName;
            auto& v = records[name + " " + fieldName];
            while (words >> word)
                v.push_back (word);
        }
    }

    const std::vector<std::string>& values (const std::string& key) const
    {
        static const std::vector<std::string> none;
        const auto it = records.find (key);
        return it == records.end() ? none : it->second;
    }

    std::string path, heading;
    bool writing;
    std::map<std::string, std::vector<std::string>> records;
    std::ostringstream out;
};
} // namespace t617::test
