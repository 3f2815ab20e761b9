#include "block_file.h"

#include "platform/regular_file.h"

#include <algorithm>
#include <vector>

#include <unistd.h>

namespace quilmar::dictionary
{

namespace
{
// Blocks moved in one step when the tail of the file makes room for a split.
constexpr std::int32_t MoveStep = 32;

qint64 offsetOf(std::int32_t block)
{
    return qint64(block - 1) * BlockSize;
}
} // namespace

bool BlockFile::open(const QString& path)
{
    close();
    path_ = path;
    // Unbuffered: every read is one 128-byte block, a bigger buffer only costs.
    // Only a regular file is a word file: a FIFO in its place would hold the
    // start-up in its open.
    if (!openRegularFile(file_, path, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    blocks_ = static_cast<std::int32_t>(std::min<qint64>(file_.size() / BlockSize, INT32_MAX));
    return true;
}

bool BlockFile::makeWritable()
{
    if (isWritable())
        return true;
    if (!file_.isOpen())
        return false;
    file_.close();
    if (openRegularFile(file_, path_, QIODevice::ReadWrite | QIODevice::Unbuffered))
        return true;
    // Not writable: keep reading as before.
    openRegularFile(file_, path_, QIODevice::ReadOnly | QIODevice::Unbuffered);
    return false;
}

void BlockFile::close()
{
    if (file_.isOpen())
        file_.close();
    blocks_ = 0;
}

Block BlockFile::read(std::int32_t block)
{
    Block data{};
    if (block < 1 || block > blocks_)
        return data;
    // One positioned read: a check reads a dozen blocks, and going through
    // seek and read costs several times as much.
    const int handle = file_.handle();
    const qint64 got = handle >= 0 ? ::pread(handle, data.data(), BlockSize, offsetOf(block))
                                   : (file_.seek(offsetOf(block)) ? file_.read(data.data(), BlockSize) : -1);
    if (got != BlockSize)
        data.fill(0);
    return data;
}

bool BlockFile::write(std::int32_t block, const Block& data)
{
    if (!isWritable() || block < 1 || block > blocks_ + 1 || !file_.seek(offsetOf(block)))
        return false;
    if (file_.write(data.data(), BlockSize) != BlockSize)
        return false;
    blocks_ = std::max(blocks_, block);
    return true;
}

bool BlockFile::moveTail(std::int32_t first, std::int32_t shift)
{
    if (!isWritable() || first < 1 || shift < 1)
        return false;
    std::vector<char> buffer(std::size_t(MoveStep) * BlockSize);
    std::int32_t high = blocks_;
    while (high >= first) {
        const std::int32_t count = std::min(MoveStep, high - first + 1);
        const std::int32_t low = high - count + 1;
        const qint64 bytes = qint64(count) * BlockSize;
        if (!file_.seek(offsetOf(low)) || file_.read(buffer.data(), bytes) != bytes)
            return false;
        if (!file_.seek(offsetOf(low + shift)) || file_.write(buffer.data(), bytes) != bytes)
            return false;
        blocks_ = std::max(blocks_, high + shift);
        high = low - 1;
    }
    return true;
}

} // namespace quilmar::dictionary
