#include "measurement/PictureDensity.h"

#include <QList>
#include <QtEndian>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace PictureDensity {

namespace {

constexpr double metresPerInch = 0.0254;
constexpr double dotsPerMeterPerDpcm = 100.0;
constexpr int maxJfifDensity = 0xFFFF;
constexpr double maxPngDensity = std::numeric_limits<qint32>::max();

const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

// JFIF APP0 layout, offsets from the segment's 0xFF.
constexpr int jfifUnitsAt = 11;
constexpr int jfifXDensityAt = 12;
constexpr int jfifYDensityAt = 14;
constexpr int jfifMinimumLength = 16; // marker (2) + the length field's 14
enum JfifUnits : quint8 { AspectOnly = 0, DotsPerInch = 1, DotsPerCm = 2 };

constexpr int pngChunkOverhead = 12; // length, type, CRC
constexpr int pngPhysLength = 9;
constexpr quint8 pngUnitMetre = 1;

quint16 get16(const QByteArray& data, int at)
{
    return qFromBigEndian<quint16>(data.constData() + at);
}

quint32 get32(const QByteArray& data, int at)
{
    return qFromBigEndian<quint32>(data.constData() + at);
}

void put16(QByteArray& data, int at, quint16 value)
{
    qToBigEndian(value, data.data() + at);
}

void put32(QByteArray& data, int at, quint32 value)
{
    qToBigEndian(value, data.data() + at);
}

QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    put32(bytes, 0, value);
    return bytes;
}

// Offset of the JFIF APP0 segment's 0xFF, -1 when there is none, -2 when the headers before
// the picture data do not parse.
int findJfif(const QByteArray& data)
{
    int at = 2;
    while (true) {
        if (at + 4 > data.size())
            return -2;
        if (quint8(data[at]) != 0xFF)
            return -2;
        const quint8 marker = quint8(data[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0xD9)
            return -2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length field
            at += 2;
            continue;
        }
        const int length = get16(data, at + 2);
        if (length < 2 || at + 2 + length > data.size())
            return -2;
        if (marker == 0xDA) // start of scan: the headers end here
            return -1;
        if (marker == 0xE0 && 2 + length >= jfifMinimumLength && data.mid(at + 4, 5) == QByteArray("JFIF", 5))
            return at;
        at += 2 + length;
    }
}

struct PngChunk
{
    int at = -1; // offset of the length field
    quint32 length = 0;
    QByteArray type;
};

// The chunks up to the first IDAT; empty when the file does not parse.
QList<PngChunk> pngHeaderChunks(const QByteArray& data)
{
    QList<PngChunk> chunks;
    qint64 at = pngSignature.size();
    const qint64 size = data.size();
    while (at + pngChunkOverhead <= size) {
        PngChunk chunk;
        chunk.at = int(at);
        chunk.length = get32(data, chunk.at);
        chunk.type = data.mid(chunk.at + 4, 4);
        if (chunk.length > 0x7FFFFFFFu || at + pngChunkOverhead + qint64(chunk.length) > size)
            return {};
        chunks << chunk;
        if (chunk.type == "IDAT" || chunk.type == "IEND")
            return chunks.first().type == "IHDR" ? chunks : QList<PngChunk>();
        at += pngChunkOverhead + chunk.length;
    }
    return {};
}

quint32 crc32(const char* bytes, int size)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (int i = 0; i < size; ++i)
        c = table[(c ^ quint8(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray physChunk(quint32 dotsPerMeter, quint8 unit)
{
    QByteArray body = QByteArray("pHYs") + be32(dotsPerMeter) + be32(dotsPerMeter);
    body.append(char(unit));
    return be32(pngPhysLength) + body + be32(crc32(body.constData(), body.size()));
}

QByteArray jfifSegment(quint8 units, quint16 density)
{
    QByteArray segment("\xFF\xE0\x00\x10JFIF\x00\x01\x01", 11);
    segment.append(char(units));
    QByteArray numbers(4, '\0');
    put16(numbers, 0, density);
    put16(numbers, 2, density);
    return segment + numbers + QByteArray(2, '\0'); // no thumbnail
}

Result writeJpeg(QByteArray& data, double dotsPerMeter)
{
    const int jfif = findJfif(data);
    if (jfif == -2)
        return Result::Malformed;
    quint8 units = AspectOnly;
    long long value = 1;
    if (dotsPerMeter > 0.0) {
        value = std::llround(dotsPerMeter * metresPerInch);
        units = DotsPerInch;
        if (value > maxJfifDensity) {
            value = std::llround(dotsPerMeter / dotsPerMeterPerDpcm);
            units = DotsPerCm;
        }
        if (value > maxJfifDensity)
            return Result::TooLarge;
        value = std::max(value, 1LL);
    }
    if (jfif < 0) {
        data.insert(2, jfifSegment(units, quint16(value)));
        return Result::Ok;
    }
    data[jfif + jfifUnitsAt] = char(units);
    put16(data, jfif + jfifXDensityAt, quint16(value));
    put16(data, jfif + jfifYDensityAt, quint16(value));
    return Result::Ok;
}

Result writePng(QByteArray& data, double dotsPerMeter)
{
    const QList<PngChunk> chunks = pngHeaderChunks(data);
    if (chunks.isEmpty())
        return Result::Malformed;
    if (dotsPerMeter > maxPngDensity)
        return Result::TooLarge;
    const quint8 unit = dotsPerMeter > 0.0 ? pngUnitMetre : 0;
    const quint32 value = dotsPerMeter > 0.0 ? quint32(std::max(std::llround(dotsPerMeter), 1LL)) : 1u;
    const QByteArray chunk = physChunk(value, unit);
    for (const PngChunk& c : chunks) {
        if (c.type == "pHYs") {
            data.replace(c.at, pngChunkOverhead + int(c.length), chunk);
            return Result::Ok;
        }
    }
    const PngChunk& header = chunks.first();
    data.insert(header.at + pngChunkOverhead + int(header.length), chunk);
    return Result::Ok;
}

} // namespace

Format formatOf(const QByteArray& data)
{
    if (data.size() >= 3 && quint8(data[0]) == 0xFF && quint8(data[1]) == 0xD8 && quint8(data[2]) == 0xFF)
        return Format::Jpeg;
    if (data.startsWith(pngSignature))
        return Format::Png;
    return Format::Unknown;
}

Density read(const QByteArray& data)
{
    Density density;
    switch (formatOf(data)) {
    case Format::Jpeg: {
        const int jfif = findJfif(data);
        if (jfif < 0)
            break;
        const quint8 units = quint8(data[jfif + jfifUnitsAt]);
        const int x = get16(data, jfif + jfifXDensityAt);
        if (units == DotsPerInch) {
            density.dotsPerMeter = x / metresPerInch;
            density.step = 1.0 / metresPerInch;
        } else if (units == DotsPerCm) {
            density.dotsPerMeter = x * dotsPerMeterPerDpcm;
            density.step = dotsPerMeterPerDpcm;
        }
        break;
    }
    case Format::Png:
        for (const PngChunk& c : pngHeaderChunks(data)) {
            if (c.type == "pHYs" && c.length == pngPhysLength) {
                if (quint8(data[c.at + 8 + 8]) == pngUnitMetre)
                    density.dotsPerMeter = get32(data, c.at + 8);
                break;
            }
        }
        break;
    case Format::Unknown:
        break;
    }
    return density;
}

Result write(QByteArray& data, double dotsPerMeter)
{
    if (!std::isfinite(dotsPerMeter))
        return Result::TooLarge;
    switch (formatOf(data)) {
    case Format::Jpeg:
        return writeJpeg(data, dotsPerMeter);
    case Format::Png:
        return writePng(data, dotsPerMeter);
    case Format::Unknown:
        break;
    }
    return Result::Unsupported;
}

double maxDotsPerMeter(Format format)
{
    switch (format) {
    case Format::Jpeg:
        return maxJfifDensity * dotsPerMeterPerDpcm;
    case Format::Png:
    case Format::Unknown: // written through the image writer, whose densities are ints
        break;
    }
    return maxPngDensity;
}

double maxMagnification(Format format)
{
    return maxDotsPerMeter(format) / baseDotsPerMeter;
}

double magnificationOf(const Density& density)
{
    if (!(density.dotsPerMeter > 0.0))
        return 0.0;
    const double m = density.dotsPerMeter / baseDotsPerMeter;
    const double halfStep = density.step / baseDotsPerMeter / 2.0;
    for (double scale : {1.0, 10.0, 100.0, 1000.0}) {
        const double candidate = std::round(m * scale) / scale;
        if (std::abs(candidate - m) <= halfStep * (1.0 + 1e-9))
            return candidate;
    }
    return m;
}

} // namespace PictureDensity
