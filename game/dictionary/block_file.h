#pragma once

#include "word_file.h"

#include <QFile>
#include <QString>

#include <cstdint>

namespace quilmar::dictionary
{

// The open word file, read and written in whole 128-byte blocks numbered from
// 1. It is opened read-only and becomes writable only when a command writes.
// Only whole blocks count: a tail shorter than a block is never read, and a
// block outside the file reads as 128 zero bytes.
class BlockFile
{
  public:
    BlockFile() = default;
    BlockFile(const BlockFile&) = delete;
    BlockFile& operator=(const BlockFile&) = delete;

    // Opens an existing file read-only; a missing file is not created.
    bool open(const QString& path);
    // Opens the same file for reading and writing; false when it cannot be.
    bool makeWritable();
    void close();

    bool isOpen() const { return file_.isOpen(); }
    bool isWritable() const { return file_.isOpen() && file_.isWritable(); }
    // The number of whole blocks in the file.
    std::int32_t wholeBlocks() const { return blocks_; }

    Block read(std::int32_t block);
    // Writes one block; writing just past the last block makes the file a
    // block longer.
    bool write(std::int32_t block, const Block& data);
    // Moves the blocks from `first` to the last one `shift` blocks toward the
    // end, from the end backwards, up to 32 blocks at a time. The blocks from
    // `first` to `first + shift - 1` keep their old contents until rewritten.
    bool moveTail(std::int32_t first, std::int32_t shift);

  private:
    QFile file_;
    QString path_; // the file opened: the descriptor carries no name
    std::int32_t blocks_ = 0;
};

} // namespace quilmar::dictionary
