#pragma once

#include <QByteArray>

#include <cstdint>
#include <span>

namespace datagen
{

// A whole WAV file of 16-bit mono PCM samples: the 44-byte RIFF header, then
// the samples little-endian. The players find the kind from this content.
inline QByteArray pcmWavFile(std::span<const std::int16_t> samples, int sampleRate)
{
    QByteArray out;
    const auto put16 = [&out](std::uint16_t v) {
        out.append(char(v & 0xff));
        out.append(char(v >> 8));
    };
    const auto put32 = [&out](std::uint32_t v) {
        for (int s = 0; s < 32; s += 8)
            out.append(char((v >> s) & 0xff));
    };
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    out.reserve(int(44 + dataBytes));
    out.append("RIFF");
    put32(36 + dataBytes);
    out.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(std::uint32_t(sampleRate));
    put32(std::uint32_t(sampleRate) * 2);
    put16(2);
    put16(16);
    out.append("data");
    put32(dataBytes);
    for (std::int16_t s : samples)
        put16(std::uint16_t(s));
    return out;
}

} // namespace datagen
