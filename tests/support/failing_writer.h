#pragma once

#include "platform/file_writer.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <vector>

namespace quilmar::test
{

// A disk that takes `room` bytes and then fails every write with `error`
// (ENOSPC: full, EIO: broken); `chunk` caps what one call writes, as a short
// write does; `noProgress` makes a write past the room return 0 instead of
// failing; `syncError` fails the flush to disk. What it lets through reaches
// the real file.
class FailingWriter final : public FileWriter
{
  public:
    static constexpr long Unlimited = std::numeric_limits<long>::max();

    long room = Unlimited;
    int error = ENOSPC;
    long chunk = Unlimited;
    bool noProgress = false;
    int syncError = 0;
    mutable long written = 0;

    long write(int fd, const char* data, std::size_t size) const override
    {
        if (written >= room) {
            if (noProgress)
                return 0;
            errno = error;
            return -1;
        }
        const long n = std::min({static_cast<long>(size), chunk, room - written});
        const long done = FileWriter::write(fd, data, static_cast<std::size_t>(n));
        if (done > 0)
            written += done;
        return done;
    }

    int sync(int fd) const override
    {
        if (syncError != 0) {
            errno = syncError;
            return -1;
        }
        return FileWriter::sync(fd);
    }
};

// The ways a save can meet a failing disk, each with its writer. Each
// fails inside the smallest record file (510 bytes).
struct DiskFailure {
    const char* what;
    FailingWriter writer;
};

inline std::vector<DiskFailure> diskFailures()
{
    const auto make = [](const char* what, long room, int error, long chunk, bool noProgress, int syncError) {
        DiskFailure f{what, {}};
        f.writer.room = room;
        f.writer.error = error;
        f.writer.chunk = chunk;
        f.writer.noProgress = noProgress;
        f.writer.syncError = syncError;
        return f;
    };
    constexpr long All = FailingWriter::Unlimited;
    return {
        make("full before the first byte", 0, ENOSPC, All, false, 0),
        make("full after 256 bytes", 256, ENOSPC, All, false, 0),
        make("short writes, then full", 400, ENOSPC, 99, false, 0),
        make("a write that makes no progress", 300, 0, All, true, 0),
        make("input or output error after 200 bytes", 200, EIO, 64, false, 0),
        make("flush to disk fails", All, 0, All, false, EIO),
    };
}

} // namespace quilmar::test
