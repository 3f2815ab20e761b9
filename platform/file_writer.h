#pragma once

#include <cstddef>

namespace quilmar
{

// The two system calls through which the bytes of a saved file reach the
// disk. The record files are written through one of these, so a test can
// put in a writer that fails the way a full or broken disk does (a short
// write, ENOSPC, EIO) and see that no record is lost.
class FileWriter
{
  public:
    virtual ~FileWriter() = default;

    // As write(2): writes up to `size` bytes of `data` to the open file `fd`
    // and returns how many it wrote (possibly fewer), or -1 with errno set.
    virtual long write(int fd, const char* data, std::size_t size) const;

    // As fsync(2): 0 once the file's bytes are on the disk, or -1 with errno set.
    virtual int sync(int fd) const;

    // The writer that calls the operating system.
    static const FileWriter& system();
};

} // namespace quilmar
