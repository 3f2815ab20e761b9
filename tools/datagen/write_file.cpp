#include "step.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>

namespace datagen
{

namespace
{
// The file is written beside its place and takes it only once every byte is
// on the disk, so a failed write reports false and leaves no short file.
bool commitFile(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && write(file) && file.commit())
        return true;
    std::fprintf(stderr, "quilmar-datagen: cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
}
} // namespace

bool writeDataFile(const QString& path, const QByteArray& bytes)
{
    return commitFile(path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

bool writePictureFile(const QImage& image, const QString& path, const char* format, int quality)
{
    return commitFile(path, [&](QIODevice& file) {
        QImageWriter writer(&file, format);
        writer.setQuality(quality);
        return writer.write(image);
    });
}

} // namespace datagen
