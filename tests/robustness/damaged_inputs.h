#pragma once

#include "platform/program_folder.h"
#include "tests/support/file_bytes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace quilmar::robustness
{

// One damaged version of a file, with a name that says how it was damaged so
// a failing case can be told apart in the test output.
struct DamagedInput {
    std::string what;
    QByteArray bytes;
};

// How many versions of each kind to make. The seed is fixed: every run feeds
// the same bytes.
struct DamagePlan {
    int truncationStride = 1; // every `stride`-th length from 0 to the size
    int randomCases = 200;    // random bytes at random lengths up to 2 x size
    int flippedCases = 100;   // the valid file with a few random bytes changed
    std::uint32_t seed = 20261213;
};

// The damaged versions of `valid`: empty, one byte (0x00 and 0xFF), every
// truncation length at the plan's stride, all 0xFF and all 0x00 at the full
// size, the file with a tail of garbage, seeded random bytes at lengths up
// to twice the size, and the file with a few bytes changed at random.
inline std::vector<DamagedInput> damagedVersions(const QByteArray& valid, const DamagePlan& plan = {})
{
    std::vector<DamagedInput> out;
    out.push_back({"empty", QByteArray()});
    out.push_back({"one byte 0x00", QByteArray(1, '\0')});
    out.push_back({"one byte 0xFF", QByteArray(1, '\xFF')});
    for (qsizetype n = 0; n < valid.size(); n += std::max(1, plan.truncationStride))
        out.push_back({"cut at " + std::to_string(n), valid.left(n)});
    out.push_back({"cut one short", valid.left(valid.size() - 1)});
    out.push_back({"all 0xFF", QByteArray(valid.size(), '\xFF')});
    out.push_back({"all 0x00", QByteArray(valid.size(), '\0')});
    out.push_back({"garbage tail", valid + QByteArray(97, '\xA5')});

    std::mt19937 random(plan.seed);
    auto randomBytes = [&](qsizetype size) {
        QByteArray bytes(size, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random() & 0xFF);
        return bytes;
    };
    const auto maxSize = static_cast<std::uint32_t>(std::max<qsizetype>(2, 2 * valid.size()));
    for (int i = 0; i < plan.randomCases; ++i) {
        // Half at exactly the valid size, so every field gets random values.
        const qsizetype size = i % 2 ? valid.size() : random() % maxSize;
        out.push_back({"random " + std::to_string(i), randomBytes(size)});
    }
    for (int i = 0; i < plan.flippedCases && !valid.isEmpty(); ++i) {
        QByteArray bytes = valid;
        for (int k = 0; k < 1 + i % 8; ++k)
            bytes[random() % valid.size()] = static_cast<char>(random() & 0xFF);
        out.push_back({"flipped " + std::to_string(i), bytes});
    }
    return out;
}

// A program folder of its own, with its DATA and SCOR folders, and file
// helpers in the system's relative spelling ("\DATA\LY0000").
class DamagedFolderTest : public ::testing::Test
{
  protected:
    DamagedFolderTest() : folder(dir.path())
    {
        folder.ensureFolder(QStringLiteral("\\DATA"));
        folder.ensureFolder(QStringLiteral("\\SCOR"));
    }

    void writeFile(const QString& relative, const QByteArray& bytes) const
    {
        test::putFileBytes(folder.path(relative), bytes);
    }

    QByteArray readFile(const QString& relative) const { return test::fileBytes(folder.path(relative)); }

    void removeFile(const QString& relative) const { QFile::remove(folder.path(relative)); }

    QTemporaryDir dir;
    ProgramFolder folder;
};

} // namespace quilmar::robustness
