#pragma once

#include <QDir>
#include <QImage>

#include <functional>
#include <map>
#include <string>

namespace datagen
{

// Where the generator writes: the game's and the client's program folders.
struct Target {
    QDir game;
    QDir client;
};

// Each source file of the generator registers its steps with DATAGEN_STEP;
// main runs them all in name order, so adding a kind of data file touches no
// other file.
using Step = std::function<bool(const Target&)>;
std::map<std::string, Step>& steps();

struct StepRegistration {
    StepRegistration(const char* name, Step step) { steps().emplace(name, std::move(step)); }
};

#define DATAGEN_STEP(name, function) static ::datagen::StepRegistration datagen_step_##function(name, function)

// "<dir>/DATA/<prefix><number in `digits` digits>".
QString dataPath(const QDir& dir, const QString& prefix, int number, int digits = 4);

// The test expansion pack, outside the shipped data folder: a program folder
// "<game>/../fixtures/layout-pack" whose DATA holds the files of pack 1 alone.
QDir testPackFolder(const Target& target);

// Writes a whole data file, creating its folder when it is missing; false
// when any byte could not be written, and then the file at `path` is left as
// it was (the build fails rather than ship a short file).
bool writeDataFile(const QString& path, const QByteArray& bytes);
// The same for a picture in an image format of Qt's ("PNG", "JPEG", "PPM")
// at `quality` (-1: the format's default).
bool writePictureFile(const QImage& image, const QString& path, const char* format, int quality = -1);

} // namespace datagen
