/*
 * Finds, reads and rewrites the density fields in the headers of a JPEG, PNG, TIFF or BMP file
 * held in a byte array, and derives a magnification from a density. read() and write() pick the
 * format from the leading bytes; for the formats with movable fields a locating function then
 * walks the headers and gives offsets to work on. Densities are passed in dots per metre and
 * converted to the file's unit, with 0 or less written as unknown. The writers finish their checks
 * before they change a byte, so a result other than Ok leaves the data as it was.
 */
#include "measurement/PictureDensity.h"

#include <QList>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace PictureDensity {

namespace {

constexpr double metresPerInch = 0.0254;
constexpr double dotsPerMeterPerDpcm = 100.0;
constexpr int maxJfifDensity = 0xFFFF;
// PNG, TIFF and BMP hold 32 bits; the image library and BMP's signed field stop at this.
constexpr double max32BitDensity = std::numeric_limits<qint32>::max();

const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

// JFIF APP0 layout, offsets from the segment's 0xFF.
constexpr int jfifUnitsAt = 11;
// The unit at 11 follows the marker (2), the length (2), "JFIF" with its zero byte (5) and the
// version (2); both densities are big-endian 16-bit numbers.
constexpr int jfifXDensityAt = 12;
constexpr int jfifYDensityAt = 14;
// Reaches just past the Y density in bytes 14 and 15; the thumbnail size behind it is not asked
// for.
constexpr int jfifMinimumLength = 16; // marker (2) + the length field's 14
enum JfifUnits : quint8 { AspectOnly = 0, DotsPerInch = 1, DotsPerCm = 2 };

constexpr int pngChunkOverhead = 12; // length, type, CRC
constexpr int pngPhysLength = 9;
constexpr quint8 pngUnitMetre = 1;

// TIFF: header, 12-byte directory entries, and the tags of the resolution.
constexpr int tiffHeaderSize = 8;
constexpr int tiffEntrySize = 12;
constexpr int tiffRationalSize = 8;
constexpr quint16 tiffXResolution = 282;
constexpr quint16 tiffYResolution = 283;
constexpr quint16 tiffResolutionUnit = 296;
constexpr quint16 tiffShort = 3;
constexpr quint16 tiffRational = 5;
enum TiffUnit : quint16 { TiffNoUnit = 1, TiffInch = 2, TiffCentimetre = 3 };
// Whole dots per metre: the rational's denominator in dots per centimetre.
constexpr quint32 tiffDenominator = 100;

// BMP: file header (14 bytes), then the info header whose size comes first.
constexpr int bmpInfoAt = 14;
constexpr int bmpInfoHeaderSize = 40; // the first with a density; the later ones extend it
// 14 bytes of file header plus 24 bytes into the info header.
constexpr int bmpXDensityAt = 38;
constexpr int bmpYDensityAt = 42;

// Big-endian access for JPEG and PNG. These helpers don't check bounds, so the caller has to have
// made sure that the bytes exist.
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
    // Skips the start-of-image marker, which formatOf() has matched; each round then expects the
    // 0xFF of a marker at `at`.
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
        // The length counts its own two bytes but not the marker, so a segment at 2 with length 16
        // is followed by the next one at 2 + 2 + 16 = 20.
        const int length = get16(data, at + 2);
        if (length < 2 || at + 2 + length > data.size())
            return -2;
        if (marker == 0xDA) // start of scan: the headers end here
            return -1;
        // The five bytes include the zero after the name. The size test ensures that the unit and
        // both densities can be read at the returned offset. A JFIF segment behind other segments
        // is found too.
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
    // 64 bits wide, because adding a length of up to 0x7FFFFFFF to the offset could overflow an
    // int.
    qint64 at = pngSignature.size();
    const qint64 size = data.size();
    while (at + pngChunkOverhead <= size) {
        PngChunk chunk;
        chunk.at = int(at);
        chunk.length = get32(data, chunk.at);
        chunk.type = data.mid(chunk.at + 4, 4);
        // The whole chunk, CRC included, has to lie within the data; callers rely on this when
        // they cast the length to int and replace or insert by offset.
        if (chunk.length > 0x7FFFFFFFu || at + pngChunkOverhead + qint64(chunk.length) > size)
            return {};
        chunks << chunk;
        // The list ends with this chunk itself. writePng() takes the first one for IHDR, so a file
        // that starts otherwise counts as not parsed, as does one that ends before an IDAT or
        // IEND.
        if (chunk.type == "IDAT" || chunk.type == "IEND")
            return chunks.first().type == "IHDR" ? chunks : QList<PngChunk>();
        at += pngChunkOverhead + chunk.length;
    }
    return {};
}

quint32 crc32(const char* bytes, int size)
{
    // One entry per byte value, built on the first call and kept; an entry results from eight
    // shifts with the reflected CRC-32 polynomial.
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
    // Starts from all ones and is inverted at the end, as PNG requires; the four bytes "IEND" give
    // 0xAE426082.
    quint32 c = 0xFFFFFFFFu;
    for (int i = 0; i < size; ++i)
        c = table[(c ^ quint8(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray physChunk(quint32 dotsPerMeter, quint8 unit)
{
    QByteArray body = QByteArray("pHYs") + be32(dotsPerMeter) + be32(dotsPerMeter);
    body.append(char(unit));
    // The CRC covers the type and the body but not the length. The chunk is 12 + 9 = 21 bytes
    // long.
    return be32(pngPhysLength) + body + be32(crc32(body.constData(), body.size()));
}

QByteArray jfifSegment(quint8 units, quint16 density)
{
    // The explicit 11 keeps the zero bytes, at which a plain C string would end. The length field
    // 0x0010 = 16 is the segment's 18 bytes without the marker.
    QByteArray segment("\xFF\xE0\x00\x10JFIF\x00\x01\x01", 11);
    segment.append(char(units));
    QByteArray numbers(4, '\0');
    put16(numbers, 0, density);
    put16(numbers, 2, density);
    return segment + numbers + QByteArray(2, '\0'); // no thumbnail
}

// TIFF numbers come in the byte order the header names.
struct TiffOrder
{
    bool little;

    explicit TiffOrder(const QByteArray& data) : little(data.startsWith("II")) {}

    quint16 get16(const QByteArray& data, int at) const
    {
        const char* p = data.constData() + at;
        return little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
    }
    quint32 get32(const QByteArray& data, int at) const
    {
        const char* p = data.constData() + at;
        return little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
    }
    void put16(QByteArray& data, int at, quint16 value) const
    {
        if (little)
            qToLittleEndian(value, data.data() + at);
        else
            qToBigEndian(value, data.data() + at);
    }
    void put32(QByteArray& data, int at, quint32 value) const
    {
        if (little)
            qToLittleEndian(value, data.data() + at);
        else
            qToBigEndian(value, data.data() + at);
    }
};

struct TiffEntry
{
    int at = -1; // offset of the entry in the file
    quint16 tag = 0;
    quint16 type = 0;
    quint32 count = 0;
    // Holds for 32-bit values. A SHORT fills the first two bytes of the field, so in a big-endian
    // file the unit 3 would appear here as 0x00030000; tiffUnit() therefore reads it from the data
    // as 16 bits.
    quint32 value = 0; // the value field as a number: an offset for a rational
};

struct TiffDirectory
{
    int at = -1; // offset of the entry count; -1 when the file does not parse
    int end = 0; // just past the offset of the next directory
    QList<TiffEntry> entries;

    const TiffEntry* find(quint16 tag) const
    {
        for (const TiffEntry& e : entries) {
            if (e.tag == tag)
                return &e;
        }
        return nullptr;
    }
};

TiffDirectory firstTiffDirectory(const QByteArray& data)
{
    TiffDirectory directory;
    if (data.size() < tiffHeaderSize)
        return directory;
    const TiffOrder order(data);
    const qint64 at = order.get32(data, 4);
    if (at < tiffHeaderSize || at + 2 > data.size())
        return directory;
    const int count = order.get16(data, int(at));
    // Entry count, entries and the offset of the next directory: 3 entries in a directory at 8 end
    // at 8 + 2 + 36 + 4 = 50. The sum is 64-bit, as the offset from the file may exceed an int.
    const qint64 end = at + 2 + qint64(count) * tiffEntrySize + 4;
    if (end > data.size())
        return directory;
    for (int i = 0; i < count; ++i) {
        TiffEntry entry;
        entry.at = int(at) + 2 + i * tiffEntrySize;
        entry.tag = order.get16(data, entry.at);
        entry.type = order.get16(data, entry.at + 2);
        entry.count = order.get32(data, entry.at + 4);
        entry.value = order.get32(data, entry.at + 8);
        directory.entries << entry;
    }
    directory.at = int(at);
    directory.end = int(end);
    return directory;
}

// The offset of a one-rational entry's value, -1 when the entry is missing or not that.
int tiffRationalAt(const QByteArray& data, const TiffEntry* entry)
{
    if (!entry || entry->type != tiffRational || entry->count != 1)
        return -1;
    if (entry->value < tiffHeaderSize || qint64(entry->value) + tiffRationalSize > data.size())
        return -1;
    return int(entry->value);
}

// The resolution unit as stated, the TIFF default (inch) when it is not.
quint16 tiffUnit(const QByteArray& data, const TiffEntry* entry)
{
    if (!entry)
        return TiffInch;
    // 0 matches none of the units, so readTiff() reports no density for such an entry.
    if (entry->type != tiffShort || entry->count != 1)
        return 0;
    return TiffOrder(data).get16(data, entry->at + 8);
}

Density readTiff(const QByteArray& data)
{
    Density density;
    // A directory that did not parse has no entries, so the lookup finds nothing and the density
    // stays unset.
    const TiffDirectory directory = firstTiffDirectory(data);
    const int x = tiffRationalAt(data, directory.find(tiffXResolution));
    if (x < 0)
        return density;
    const TiffOrder order(data);
    const double numerator = order.get32(data, x);
    const double denominator = order.get32(data, x + 4);
    if (!(denominator > 0.0) || !(numerator > 0.0))
        return density;
    double perUnit = 0.0; // dots per metre for one dot per unit
    switch (tiffUnit(data, directory.find(tiffResolutionUnit))) {
    case TiffInch:
        perUnit = 1.0 / metresPerInch;
        break;
    case TiffCentimetre:
        perUnit = dotsPerMeterPerDpcm;
        break;
    default: // no unit: a ratio of sides, no density
        return density;
    }
    // 300/1 per inch gives 300 / 0.0254, about 11811 dots per metre.
    density.dotsPerMeter = numerator / denominator * perUnit;
    // What one more in the numerator would add: about 39.37 for whole dots per inch, 1 for
    // hundredths of a dot per centimetre. magnificationOf() rounds within half of it.
    density.step = perUnit / denominator;
    return density;
}

bool overlaps(int at, int size, int otherAt, int otherSize)
{
    return at < otherAt + otherSize && otherAt < at + size;
}

Result writeTiff(QByteArray& data, double dotsPerMeter)
{
    const TiffDirectory directory = firstTiffDirectory(data);
    if (directory.at < 0)
        return Result::Malformed;
    if (dotsPerMeter > max32BitDensity)
        return Result::TooLarge;
    const bool known = dotsPerMeter > 0.0;
    const quint16 unit = known ? TiffCentimetre : TiffNoUnit;
    // 39370 dots per metre are stored as 39370 / 100 per centimetre. A known density that rounds
    // to 0 is raised to 1, since 0 would read back as unknown. An unknown one becomes 1/1 without
    // a unit, which states nothing but square pixels.
    const quint32 numerator = known ? quint32(std::max(std::llround(dotsPerMeter), 1LL)) : 1u;
    const quint32 denominator = known ? tiffDenominator : 1u;

    const TiffOrder order(data);
    const TiffEntry* unitEntry = directory.find(tiffResolutionUnit);
    const int x = tiffRationalAt(data, directory.find(tiffXResolution));
    const int y = tiffRationalAt(data, directory.find(tiffYResolution));
    // In place when the fields are there and their values lie clear of the header, the
    // directory and each other: the file keeps its size.
    const auto clear = [&](int at) {
        return at >= 0 && !overlaps(at, tiffRationalSize, 0, tiffHeaderSize)
               && !overlaps(at, tiffRationalSize, directory.at, directory.end - directory.at);
    };
    // Both fields may share one value, as they receive the same number; with a partial overlap the
    // second write would spoil the first.
    if (clear(x) && clear(y) && (x == y || !overlaps(x, tiffRationalSize, y, tiffRationalSize)) && unitEntry
        && unitEntry->type == tiffShort && unitEntry->count == 1) {
        for (int at : {x, y}) {
            order.put32(data, at, numerator);
            order.put32(data, at + 4, denominator);
        }
        order.put16(data, unitEntry->at + 8, unit);
        // A single SHORT uses half of the 4-byte value field; the other half is cleared.
        order.put16(data, unitEntry->at + 10, 0);
        return Result::Ok;
    }

    // Otherwise a new first directory at the end, with the fields set: the other entries are
    // copied as they are, so the values they point to stay where they were.
    QList<QByteArray> entries;
    QList<quint16> tags;
    for (const TiffEntry& e : directory.entries) {
        if (e.tag == tiffXResolution || e.tag == tiffYResolution || e.tag == tiffResolutionUnit)
            continue;
        entries << data.mid(e.at, tiffEntrySize);
        tags << e.tag;
    }
    const int count = entries.size() + 3;
    if (count > 0xFFFF)
        return Result::Malformed;
    QByteArray appended;
    if (data.size() % 2)
        appended.append('\0'); // directories start on a word boundary
    const qint64 newAt = qint64(data.size()) + appended.size();
    // The two rationals follow the directory directly. With 1001 bytes of data and 10 entries,
    // newAt is 1002, xAt is 1002 + 2 + 120 + 4 = 1128, yAt is 1136, and the file ends at 1144.
    const qint64 xAt = newAt + 2 + qint64(count) * tiffEntrySize + 4;
    const qint64 yAt = xAt + tiffRationalSize;
    if (yAt + tiffRationalSize > std::numeric_limits<int>::max())
        return Result::TooLarge;

    QByteArray block(int(yAt + tiffRationalSize - newAt), '\0');
    // Builds one 12-byte entry with a count of 1; for a SHORT the last two bytes stay zero.
    const auto entry = [&order](quint16 tag, quint16 type, quint32 value) {
        QByteArray bytes(tiffEntrySize, '\0');
        order.put16(bytes, 0, tag);
        order.put16(bytes, 2, type);
        order.put32(bytes, 4, 1);
        if (type == tiffShort)
            order.put16(bytes, 8, quint16(value));
        else
            order.put32(bytes, 8, value);
        return bytes;
    };
    const QList<std::pair<quint16, QByteArray>> added = {
        {tiffXResolution, entry(tiffXResolution, tiffRational, quint32(xAt))},
        {tiffYResolution, entry(tiffYResolution, tiffRational, quint32(yAt))},
        {tiffResolutionUnit, entry(tiffResolutionUnit, tiffShort, unit)}};
    // Entries go in ascending tag order (kept as found where the file breaks it).
    for (const auto& [tag, bytes] : added) {
        // The place before the first greater tag: 256, 273, 305 take 282 at index 2, then 283 at 3
        // and 296 at 4. `tags` is updated together with `entries`, so the next search sees the new
        // positions.
        const int at =
            int(std::find_if(tags.begin(), tags.end(), [tag = tag](quint16 t) { return t > tag; }) - tags.begin());
        tags.insert(at, tag);
        entries.insert(at, bytes);
    }
    order.put16(block, 0, quint16(count));
    for (int i = 0; i < count; ++i)
        block.replace(2 + i * tiffEntrySize, tiffEntrySize, entries.at(i));
    // Without this link, further directories, such as the other pages of the file, would no longer
    // be reachable.
    order.put32(block, 2 + count * tiffEntrySize, order.get32(data, directory.end - 4)); // the next directory
    for (qint64 at : {xAt, yAt}) {
        order.put32(block, int(at - newAt), numerator);
        order.put32(block, int(at - newAt) + 4, denominator);
    }
    data.append(appended + block);
    // Switches the header to the new directory. The old one stays where it is as unreferenced
    // bytes, so offsets into the rest of the file still hold.
    order.put32(data, 4, quint32(newAt));
    return Result::Ok;
}

Density readBmp(const QByteArray& data)
{
    Density density;
    if (data.size() < bmpInfoAt + bmpInfoHeaderSize
        || qFromLittleEndian<quint32>(data.constData() + bmpInfoAt) < quint32(bmpInfoHeaderSize))
        return density;
    // X stands for both directions. The field is signed, and 0 or a negative number counts as
    // unknown.
    const qint32 x = qFromLittleEndian<qint32>(data.constData() + bmpXDensityAt);
    if (x > 0)
        density.dotsPerMeter = x;
    return density;
}

Result writeBmp(QByteArray& data, double dotsPerMeter)
{
    // Just enough to read the header size. A file with the 12-byte header may be shorter than the
    // 54 bytes asked for further down, and is to be reported as unsupported, not as malformed.
    if (data.size() < bmpInfoAt + 4)
        return Result::Malformed;
    // The oldest info header (12 bytes) has no density.
    if (qFromLittleEndian<quint32>(data.constData() + bmpInfoAt) < quint32(bmpInfoHeaderSize))
        return Result::Unsupported;
    if (data.size() < bmpInfoAt + bmpInfoHeaderSize)
        return Result::Malformed;
    if (dotsPerMeter > max32BitDensity)
        return Result::TooLarge;
    const qint32 value = dotsPerMeter > 0.0 ? qint32(std::max(std::llround(dotsPerMeter), 1LL)) : 0;
    char bytes[4];
    qToLittleEndian(value, bytes);
    data.replace(bmpXDensityAt, int(sizeof bytes), bytes, int(sizeof bytes));
    data.replace(bmpYDensityAt, int(sizeof bytes), bytes, int(sizeof bytes));
    return Result::Ok;
}

Result writeJpeg(QByteArray& data, double dotsPerMeter)
{
    const int jfif = findJfif(data);
    if (jfif == -2)
        return Result::Malformed;
    quint8 units = AspectOnly;
    long long value = 1;
    if (dotsPerMeter > 0.0) {
        // Dots per inch are tried first; dots per centimetre reach higher within the same 16 bits.
        // 3,000,000 dots per metre are 76,200 per inch, too many, and become 30,000 per
        // centimetre; 8,000,000 fit neither.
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
        // JFIF wants its segment directly after the start-of-image marker, which takes bytes 0 and
        // 1.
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
    if (dotsPerMeter > max32BitDensity)
        return Result::TooLarge;
    const quint8 unit = dotsPerMeter > 0.0 ? pngUnitMetre : 0;
    const quint32 value = dotsPerMeter > 0.0 ? quint32(std::max(std::llround(dotsPerMeter), 1LL)) : 1u;
    const QByteArray chunk = physChunk(value, unit);
    for (const PngChunk& c : chunks) {
        if (c.type == "pHYs") {
            // Exchanges the whole chunk, length and CRC included, so the old body may have another
            // length.
            data.replace(c.at, pngChunkOverhead + int(c.length), chunk);
            return Result::Ok;
        }
    }
    // pHYs has to stand before the first IDAT, which a place right behind IHDR ensures: with
    // IHDR's 13 bytes that is 8 + 12 + 13 = 33.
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
    if (data.startsWith(QByteArray("II*\0", 4)) || data.startsWith(QByteArray("MM\0*", 4)))
        return Format::Tiff;
    if (data.startsWith("BM") && data.size() >= bmpInfoAt + 4)
        return Format::Bmp;
    return Format::Unknown;
}

Format formatNamed(const QByteArray& name)
{
    // Takes a bare extension or format name in upper or lower case; with a leading dot the result
    // is Unknown.
    const QByteArray n = name.toLower();
    if (n == "jpg" || n == "jpeg")
        return Format::Jpeg;
    if (n == "png")
        return Format::Png;
    if (n == "tif" || n == "tiff")
        return Format::Tiff;
    if (n == "bmp")
        return Format::Bmp;
    return Format::Unknown;
}

const char* nameOf(Format format)
{
    switch (format) {
    case Format::Jpeg:
        return "JPEG";
    case Format::Png:
        return "PNG";
    case Format::Tiff:
        return "TIFF";
    case Format::Bmp:
        return "BMP";
    case Format::Unknown:
        break;
    }
    return "";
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
                // The body starts 8 bytes into the chunk, after length and type, and the unit byte
                // follows its two 4-byte densities.
                if (quint8(data[c.at + 8 + 8]) == pngUnitMetre)
                    density.dotsPerMeter = get32(data, c.at + 8);
                break;
            }
        }
        break;
    case Format::Tiff:
        return readTiff(data);
    case Format::Bmp:
        return readBmp(data);
    case Format::Unknown:
        break;
    }
    return density;
}

Result write(QByteArray& data, double dotsPerMeter)
{
    // NaN has to be stopped here: it is not greater than 0, so the writers would store it as an
    // unknown density and return Ok.
    if (!std::isfinite(dotsPerMeter))
        return Result::TooLarge;
    switch (formatOf(data)) {
    case Format::Jpeg:
        return writeJpeg(data, dotsPerMeter);
    case Format::Png:
        return writePng(data, dotsPerMeter);
    case Format::Tiff:
        return writeTiff(data, dotsPerMeter);
    case Format::Bmp:
        return writeBmp(data, dotsPerMeter);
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
    case Format::Tiff:
    case Format::Bmp:
    case Format::Unknown: // written through the image writer, whose densities are ints
        break;
    }
    return max32BitDensity;
}

double maxMagnification(Format format)
{
    return maxDotsPerMeter(format) / baseDotsPerMeter;
}

double maxMagnificationTwoDecimals(Format format)
{
    // Rounds down, because the nearest value could exceed the limit: 12.348 gives 12.34, not
    // 12.35.
    return std::floor(maxMagnification(format) * 100.0) / 100.0;
}

double magnificationOf(const Density& density)
{
    if (!(density.dotsPerMeter > 0.0))
        return 0.0;
    const double m = density.dotsPerMeter / baseDotsPerMeter;
    // A stored density is off by up to half a step, so the value with the fewest decimals within
    // that distance is taken. With m = 2.497 and a half step of 0.005, 2 is too far away, while
    // 2.5 differs by 0.003 and is returned. If three decimals don't suffice, m comes back as it
    // is.
    const double halfStep = density.step / baseDotsPerMeter / 2.0;
    for (double scale : {1.0, 10.0, 100.0, 1000.0}) {
        const double candidate = std::round(m * scale) / scale;
        // The small margin lets a candidate that lies exactly half a step away pass despite
        // floating-point rounding.
        if (std::abs(candidate - m) <= halfStep * (1.0 + 1e-9))
            return candidate;
    }
    return m;
}

} // namespace PictureDensity
