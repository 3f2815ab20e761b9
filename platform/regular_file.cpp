#include "regular_file.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace quilmar
{

bool isRegularFile(const QString& path)
{
    struct stat info {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

int openRegularDescriptor(const QByteArray& native, int flags, struct stat& info)
{
    if (::stat(native.constData(), &info) != 0)
        return -1;
    if (!S_ISREG(info.st_mode)) {
        errno = ENOENT;
        return -1;
    }
    const int fd = ::open(native.constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = ENOENT;
        return -1;
    }
    // Reads of a regular file never wait for a writer; the flag was there
    // only for the open, and a caller that reads in a loop expects a
    // blocking descriptor.
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0)
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

bool openRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode)
{
    if (file.isOpen())
        file.close();
    const int flags = mode.testFlag(QIODevice::WriteOnly) ? O_RDWR : O_RDONLY;
    struct stat info {
    };
    const int fd = openRegularDescriptor(QFile::encodeName(path), flags, info);
    if (fd < 0)
        return false;
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace quilmar
