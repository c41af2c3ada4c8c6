#include "annotation/DrawingProperty.h"

#include "app/RegularFile.h"
#include "app/SaveFileCommit.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QtMath>

bool operator==(const DrawingProperty& a, const DrawingProperty& b)
{
    return a.pen == b.pen && a.color == b.color && a.font == b.font && a.unit == b.unit && a.reserved == b.reserved;
}

QDataStream& operator<<(QDataStream& out, const DrawingProperty& style)
{
    out << style.pen << style.color << style.font << style.unit << style.reserved;
    return out;
}

QDataStream& operator>>(QDataStream& in, DrawingProperty& style)
{
    QPen pen;
    QColor color;
    QFont font;
    qint32 unit = 0;
    float reserved = 0.0f;
    in >> pen >> color >> font >> unit >> reserved;
    style.pen = pen;
    style.color = color;
    style.font = font;
    style.unit = unit;
    style.reserved = reserved;
    return in;
}

namespace {

// Walks the bytes of three records the way the stream operators of QPen, QColor and QFont
// read them (stream version Qt_5_12, doubles of 8 bytes) before they are handed to those
// operators, which trust their counts: a dash count of four billion would make QPen's
// reader reserve that many numbers. Data that simply ends is fine (the stream yields zeros).
class RecordScanner
{
public:
    enum Result { Complete, EndsEarly, Damaged };

    explicit RecordScanner(const QByteArray& bytes) : m_bytes(bytes), m_readable(bytes.size()) {}

    Result scanRecords(int count)
    {
        for (int i = 0; i < count && m_result == Complete; ++i) {
            pen();
            color();
            font();
            skip(4); // unit
            skip(8); // reserved, a double in this stream
        }
        return m_result;
    }

    // Per colour read, in file order (each record: pen colour, then its own colour): whether
    // it names a model QColor does not have.
    const QVector<bool>& unknownColorModels() const { return m_unknownColorModel; }

    // How many bytes the stream operators should be given.
    qint64 readableBytes() const { return m_readable; }

private:
    qint64 remaining() const { return m_bytes.size() - m_pos; }

    bool skip(qint64 n)
    {
        if (m_result != Complete)
            return false;
        if (remaining() < n) {
            m_result = EndsEarly;
            m_pos = m_bytes.size();
            return false;
        }
        m_pos += n;
        return true;
    }

    quint32 uint32()
    {
        const qint64 at = m_pos;
        if (!skip(4))
            return 0;
        const auto* p = reinterpret_cast<const uchar*>(m_bytes.constData() + at);
        return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
    }

    quint8 uint8()
    {
        const qint64 at = m_pos;
        if (!skip(1))
            return 0;
        return quint8(m_bytes.at(int(at)));
    }

    void color() // colour model, alpha, red, green, blue, pad
    {
        m_unknownColorModel.append(uint8() > kLastColorModel && m_result == Complete);
        skip(10);
    }

    static constexpr quint8 kLastColorModel = 5; // QColor's models run from invalid (0) to extended RGB (5)

    void string()
    {
        const qint64 lengthAt = m_pos;
        const quint32 bytes = uint32();
        if (m_result != Complete || bytes == 0xffffffffu)
            return;
        if (bytes & 1u) {
            m_result = Damaged;
            return;
        }
        // QString's reader reserves up to 2 MB before it finds the data missing; from here
        // on the stream yields zeros either way, so the records end before the length.
        if (bytes > remaining())
            m_readable = lengthAt;
        skip(bytes);
    }

    void brush()
    {
        const quint8 style = uint8();
        if (m_result != Complete)
            return;
        // Gradients and textures carry their own counts and images; no style of this
        // program uses them.
        if (style > Qt::DiagCrossPattern) {
            m_result = Damaged;
            return;
        }
        color();
        skip(9 * 8); // transform
    }

    void pen()
    {
        skip(2 + 1 + 8); // style with cap and join, cosmetic flag, width
        brush();
        skip(8); // miter limit
        const quint32 dashes = uint32();
        if (m_result != Complete)
            return;
        if (qint64(dashes) * 8 > remaining()) {
            m_result = Damaged;
            return;
        }
        skip(qint64(dashes) * 8);
        skip(8 + 1); // dash offset, default-width flag
    }

    void font()
    {
        string(); // family
        string(); // style name
        skip(8 + 4); // point size, pixel size
        skip(1 + 2 + 1 + 1 + 1 + 2 + 1); // hint, strategy, charset, weight, bits, stretch, more bits
        skip(4 + 4 + 1 + 1); // letter and word spacing, hinting, capitalization
    }

    const QByteArray& m_bytes;
    QVector<bool> m_unknownColorModel;
    qint64 m_pos = 0;
    qint64 m_readable;
    Result m_result = Complete;
};

// Values a damaged file may hold that painting should never see.
void sanitize(DrawingProperty& style, bool unknownPenColor, bool unknownColor)
{
    const DrawingProperty defaults;
    QPen pen = style.pen;
    if (!qIsFinite(pen.widthF()) || pen.widthF() < 0.0 || pen.widthF() > 64.0)
        pen.setWidthF(defaults.pen.widthF());
    // Custom dashes are never written by this program.
    if (pen.style() > Qt::DashDotDotLine)
        pen.setStyle(Qt::SolidLine);
    // A stored dash pattern would override the style's own; setDashOffset would turn the
    // pen into a custom-dash pen. A style change clears both.
    const bool foreignDashes = pen.dashPattern() != QPen(pen.style()).dashPattern();
    if (foreignDashes || !qIsFinite(pen.dashOffset()) || qAbs(pen.dashOffset()) > 1e6) {
        const Qt::PenStyle penStyle = pen.style();
        pen.setStyle(penStyle == Qt::NoPen ? Qt::SolidLine : Qt::NoPen);
        pen.setStyle(penStyle);
    }
    if (!qIsFinite(pen.miterLimit()) || pen.miterLimit() < 0.0 || pen.miterLimit() > 100.0)
        pen.setMiterLimit(2.0);
    QColor penColor = pen.color();
    if (unknownPenColor)
        penColor = defaults.pen.color();
    pen.setBrush(QBrush(penColor, pen.brush().style())); // drops any transform
    style.pen = pen;

    if (unknownColor)
        style.color = defaults.color;

    const QFont& f = style.font;
    const qreal points = f.pointSizeF();
    const int pixels = f.pixelSize();
    const bool byPoints = qIsFinite(points) && points > 0.0 && points <= 1000.0 && pixels == -1;
    const bool byPixels = pixels > 0 && pixels <= 2000 && points == -1.0;
    if (!(byPoints || byPixels) || f.stretch() > 4000 || f.weight() > 99 || qAbs(f.letterSpacing()) > 1000.0
        || qAbs(f.wordSpacing()) > 1000.0)
        style.font = defaults.font;
}

// QIODevice::read(n) reserves all n bytes before reading; a style file is a few hundred bytes
// and the limit is a megabyte, so it is read in small pieces instead.
QByteArray readAtMost(QIODevice& device, qint64 limit)
{
    QByteArray bytes;
    char chunk[4096];
    while (bytes.size() < limit) {
        const qint64 got = device.read(chunk, qMin<qint64>(sizeof chunk, limit - bytes.size()));
        if (got <= 0)
            break;
        bytes.append(chunk, int(got));
    }
    return bytes;
}

} // namespace

namespace StyleFile {

void prepareStream(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_5_12);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

void applyFallbackColors(DrawingProperty& lineStyle, DrawingProperty& measureStyle, DrawingProperty& noteStyle)
{
    lineStyle.pen.setColor(Qt::green);
    measureStyle.pen.setColor(Qt::red);
    measureStyle.color = Qt::blue;
    noteStyle.color = Qt::black;
}

bool read(QIODevice& device, DrawingProperty& lineStyle, DrawingProperty& measureStyle, DrawingProperty& noteStyle)
{
    const QByteArray bytes = readAtMost(device, maxFileSize + 1);
    if (bytes.size() > maxFileSize)
        return false;
    RecordScanner scanner(bytes);
    if (scanner.scanRecords(3) == RecordScanner::Damaged)
        return false;
    const QVector<bool>& unknown = scanner.unknownColorModels();
    const auto unknownAt = [&unknown](int i) { return i < unknown.size() && unknown.at(i); };

    QDataStream in(bytes.left(int(scanner.readableBytes())));
    prepareStream(in);
    DrawingProperty records[3];
    for (int i = 0; i < 3; ++i) {
        in >> records[i];
        sanitize(records[i], unknownAt(2 * i), unknownAt(2 * i + 1));
    }
    lineStyle = records[0];
    measureStyle = records[1];
    noteStyle = records[2];
    return true;
}

bool load(const QString& path, DrawingProperty& lineStyle, DrawingProperty& measureStyle, DrawingProperty& noteStyle)
{
    if (QFileInfo::exists(path) && !isRegularFile(path)) {
        // A FIFO would block the open for ever, and a folder or a device holds no styles: it
        // goes out of the way unopened, so that the next save can write the file.
        const QString kept = moveAside(path);
        qWarning().noquote() << (kept.isEmpty()
                                     ? QStringLiteral("Drawing styles: %1 is not a regular file and could not be "
                                                      "moved aside; the default styles are used.")
                                           .arg(path)
                                     : QStringLiteral("Drawing styles: %1 is not a regular file; it was moved aside "
                                                      "as %2, and the default styles are used.")
                                           .arg(path, kept));
    } else {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && read(file, lineStyle, measureStyle, noteStyle))
            return true;
    }
    applyFallbackColors(lineStyle, measureStyle, noteStyle);
    return false;
}

bool save(const QString& path, const DrawingProperty& lineStyle, const DrawingProperty& measureStyle,
          const DrawingProperty& noteStyle)
{
    // Written beside the path and renamed over it: what is there now is never opened.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    prepareStream(out);
    out << lineStyle << measureStyle << noteStyle;
    if (out.status() != QDataStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return commitWhole(file);
}

} // namespace StyleFile
