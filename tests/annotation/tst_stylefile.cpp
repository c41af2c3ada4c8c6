/*
 * Checks that the three saved drawing styles survive a round trip and that damaged files still
 * leave styles that can be painted with. Most bad files are made by encoding default records and
 * then cutting them or changing bytes at fixed offsets. load() either returns true with what could
 * be read or returns false with the fallback colours set, and save() must replace a file
 * completely or leave it as it was. The last tests cover the actions for pen style and pen width.
 */
#include "annotation/DrawingProperty.h"
#include "annotation/PenStyleAction.h"
#include "annotation/PenWidthAction.h"
#include "app/RegularFile.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {

// Byte offsets inside the first record of a file of default records.
constexpr int penWidthAt = 3;
// The width is an 8-byte double at 3, so the brush's style byte follows at 3 + 8 = 11, and the
// brush's colour starts one byte later.
constexpr int brushStyleAt = 11;
// Brush style (1 byte), colour (11) and transform (72) end at 95; the 8-byte miter limit then puts
// the dash count at 103.
constexpr int dashCountAt = 103;
// The 4-byte count of an empty dash list and 9 further bytes end the pen at 116. A pen with dashes
// would be longer and move everything behind it.
constexpr int penBytes = 116;
constexpr int colorBytes = 11;
// A record holds pen, colour and font in this order, so the font begins at 116 + 11 = 127, with
// the 4-byte length of its family name.
constexpr int fontFamilyAt = penBytes + colorBytes;

// Gives the bytes that save() is expected to write for the same three styles. prepareStream() must
// run before the first value, as the stream's settings decide how values are encoded.
QByteArray encode(const DrawingProperty& a, const DrawingProperty& b, const DrawingProperty& c)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    StyleFile::prepareStream(out);
    out << a << b << c;
    return bytes;
}

// Overwrites bytes with a big-endian number, as the stream writes it.
template <typename T> void putBigEndian(QByteArray& bytes, int at, T value)
{
    // Encodes the value in a stream of its own, then overwrites as many bytes as that produced, so
    // later offsets stay valid: 4 bytes for a quint32, 8 for a double.
    QByteArray raw;
    QDataStream out(&raw, QIODevice::WriteOnly);
    StyleFile::prepareStream(out);
    out << value;
    bytes.replace(at, raw.size(), raw);
}

void put32(QByteArray& bytes, int at, quint32 value)
{
    putBigEndian(bytes, at, value);
}

void putDouble(QByteArray& bytes, int at, double value)
{
    putBigEndian(bytes, at, value);
}

// What a window starts with when there is no usable file.
void expectFallback(const DrawingProperty& line, const DrawingProperty& measure, const DrawingProperty& note)
{
    DrawingProperty expectedLine, expectedMeasure, expectedNote;
    StyleFile::applyFallbackColors(expectedLine, expectedMeasure, expectedNote);
    QCOMPARE(line, expectedLine);
    QCOMPARE(measure, expectedMeasure);
    QCOMPARE(note, expectedNote);
}

// Styles read from any file must be usable for painting.
void paintWith(const DrawingProperty& style)
{
    // Nothing looks at the picture: what matters is that painting with this pen, font and colour
    // comes to an end.
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setPen(style.pen);
    painter.drawLine(2, 2, 60, 40);
    painter.setFont(style.font);
    painter.setPen(style.color);
    painter.drawText(QRectF(0, 0, 64, 64), Qt::AlignCenter, QStringLiteral("0.500 mm"));
}

} // namespace

class TestStyleFile : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAreTheDocumentedOnes();
    void recordsRoundTripBitForBit();
    void missingFileGivesFallbackColours();
    void damagedFileNeverBreaksTheWindow_data();
    void damagedFileNeverBreaksTheWindow();
    void shortFileKeepsWhatItHas();
    void unknownColourModelGivesTheDefaultColour();
    void writeFailingPartWayKeepsTheOldFile();
    void saveReplacesTheFileOrLeavesItAlone();
    void noPlainFileIsMovedAside_data();
    void noPlainFileIsMovedAside();
    void penStyleActionReportsTheComboIndex();
    void penWidthActionKeepsWidthInRange();

private:
    // Shared by the tests, which therefore use different file names. The folder and its contents
    // are removed with the test object.
    QTemporaryDir m_dir;
};

void TestStyleFile::defaultsAreTheDocumentedOnes()
{
    const DrawingProperty d;
    QCOMPARE(d.pen.color(), QColor(Qt::red));
    QCOMPARE(d.pen.brush().style(), Qt::SolidPattern);
    QCOMPARE(d.pen.widthF(), 2.0);
    QCOMPARE(d.pen.style(), Qt::SolidLine);
    QCOMPARE(d.pen.capStyle(), Qt::RoundCap);
    QCOMPARE(d.pen.joinStyle(), Qt::RoundJoin);
    QCOMPARE(d.color, QColor(Qt::blue));
    QCOMPARE(d.font, QFont());
    QCOMPARE(d.unit, 0);
    QCOMPARE(d.reserved, 0.0f);
}

void TestStyleFile::recordsRoundTripBitForBit()
{
    const QString path = m_dir.filePath(QStringLiteral("round/PenStyle.dat"));
    QDir().mkpath(m_dir.filePath(QStringLiteral("round")));
    DrawingProperty line, measure, note;
    // Measure and note differ from line and from each other, so records read in the wrong order
    // would not compare equal.
    measure.font = QFont(QStringLiteral("Liberation Serif"), 14, QFont::Bold, true);
    measure.unit = 1;
    note.unit = 3;
    note.reserved = 1.5f;
    QVERIFY(StyleFile::save(path, line, measure, note));

    const QByteArray bytes = TestSupport::readFile(path);
    QCOMPARE(bytes, encode(line, measure, note));
    // Big-endian: the pen's style word (solid | round cap | round join) leads the file.
    QCOMPARE(bytes.left(2), QByteArray::fromHex("00a1"));
    // The file ends with the last unit in 4 bytes and the reserved float as an 8-byte double.
    QCOMPARE(bytes.right(12), QByteArray::fromHex("000000033ff8000000000000"));

    DrawingProperty readLine, readMeasure, readNote;
    // The stored unit is 0, so the comparison below also shows that load() overwrites what the
    // target held.
    readLine.unit = 2;
    QVERIFY(StyleFile::load(path, readLine, readMeasure, readNote));
    QCOMPARE(readLine, line);
    QCOMPARE(readMeasure, measure);
    QCOMPARE(readNote, note);

    const QString again = m_dir.filePath(QStringLiteral("round/again.dat"));
    QVERIFY(StyleFile::save(again, readLine, readMeasure, readNote));
    QCOMPARE(TestSupport::readFile(again), bytes);
}

void TestStyleFile::missingFileGivesFallbackColours()
{
    DrawingProperty line, measure, note;
    // load() returns false here but still fills in all three styles, so a caller can use them
    // whatever the result.
    QVERIFY(!StyleFile::load(m_dir.filePath(QStringLiteral("nowhere/PenStyle.dat")), line, measure, note));
    QCOMPARE(line.pen.color(), QColor(Qt::green));
    QCOMPARE(line.pen.widthF(), 2.0);
    QCOMPARE(line.pen.capStyle(), Qt::RoundCap);
    QCOMPARE(measure.pen.color(), QColor(Qt::red));
    QCOMPARE(measure.color, QColor(Qt::blue));
    QCOMPARE(note.color, QColor(Qt::black));
}

void TestStyleFile::damagedFileNeverBreaksTheWindow_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readable");

    const DrawingProperty d;
    const QByteArray good = encode(d, d, d);

    QByteArray hugeDashCount = good;
    // Taking this count at its word would mean reserving memory for over four billion dashes, so
    // the file must be refused.
    put32(hugeDashCount, dashCountAt, 0xfffffff0u);
    QTest::newRow("dash-count-of-four-billion") << hugeDashCount << false;

    QByteArray texture = good;
    // In the stream a texture brush is followed by an image, and a gradient brush by its gradient
    // data. These bytes contain neither, and both rows must be refused.
    texture[brushStyleAt] = char(Qt::TexturePattern);
    QTest::newRow("texture-brush") << texture << false;

    QByteArray gradient = good;
    gradient[brushStyleAt] = char(Qt::LinearGradientPattern);
    QTest::newRow("gradient-brush") << gradient << false;

    QByteArray oddString = good;
    // The length counts bytes and each character unit takes two, so an odd 7 cannot be valid.
    put32(oddString, fontFamilyAt, 7);
    QTest::newRow("odd-string-length") << oddString << false;

    QTest::newRow("larger-than-any-style-file") << QByteArray(StyleFile::maxFileSize + 1, '\x01') << false;

    QByteArray nanWidth = good;
    // The file still counts as readable, so the width itself has to be corrected: the test wants
    // it finite and between 0 and 64.
    putDouble(nanWidth, penWidthAt, std::numeric_limits<double>::quiet_NaN());
    QTest::newRow("nan-pen-width") << nanWidth << true;

    QByteArray hugeWidth = good;
    putDouble(hugeWidth, penWidthAt, 1e300);
    QTest::newRow("huge-pen-width") << hugeWidth << true;

    QByteArray hugeFamily = good;
    // Unlike 7, this length is even and so well formed, only longer than the data. The file is
    // treated like one that was cut short and is accepted.
    put32(hugeFamily, fontFamilyAt, 0x7ffffff0u);
    QTest::newRow("string-longer-than-file") << hugeFamily << true;

    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("one-byte") << QByteArray(1, '\xff') << true;
    QTest::newRow("all-ff") << QByteArray(good.size(), '\xff') << false;
    QTest::newRow("cut-inside-first-pen") << good.left(50) << true;
    // 127 + 9 = 136 bytes leave the first pen and colour whole and stop inside the font.
    QTest::newRow("cut-inside-a-font") << good.left(fontFamilyAt + 9) << true;
}

void TestStyleFile::damagedFileNeverBreaksTheWindow()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readable);
    const QString path = m_dir.filePath(QStringLiteral("damaged/%1.dat").arg(QTest::currentDataTag()));
    QVERIFY(TestSupport::writeFile(path, bytes));

    DrawingProperty line, measure, note;
    QCOMPARE(StyleFile::load(path, line, measure, note), readable);
    // A refused file must give exactly the fallback styles. An accepted one is held only to the
    // limits checked below.
    if (!readable)
        expectFallback(line, measure, note);

    for (const DrawingProperty* style : {&line, &measure, &note}) {
        QVERIFY(qIsFinite(style->pen.widthF()));
        QVERIFY(style->pen.widthF() >= 0 && style->pen.widthF() <= 64);
        // DashDotDotLine is the last of the ready-made styles; the check keeps out CustomDashLine,
        // the value after it.
        QVERIFY(style->pen.style() <= Qt::DashDotDotLine);
        paintWith(*style);
    }
}

void TestStyleFile::shortFileKeepsWhatItHas()
{
    DrawingProperty first;
    first.pen = QPen(Qt::magenta, 5);
    first.unit = 1;
    const DrawingProperty d;
    const QByteArray good = encode(first, d, d);
    const QString path = m_dir.filePath(QStringLiteral("short.dat"));
    // A pen's width and colour do not change its encoded length, so the three records are equally
    // long and two thirds cuts exactly at the end of the second.
    QVERIFY(TestSupport::writeFile(path, good.left(good.size() * 2 / 3)));

    DrawingProperty line, measure, note;
    QVERIFY(StyleFile::load(path, line, measure, note));
    QCOMPARE(line, first);
    // The third record is read past the end: zeros and empty values.
    QCOMPARE(note.unit, 0);
    QCOMPARE(note.reserved, 0.0f);
    QVERIFY(!note.color.isValid());
}

void TestStyleFile::unknownColourModelGivesTheDefaultColour()
{
    DrawingProperty first;
    first.pen = QPen(Qt::magenta, 5);
    first.color = Qt::cyan;
    const DrawingProperty d;
    QByteArray bytes = encode(first, d, d);
    bytes[brushStyleAt + 1] = char(9); // the pen's colour: QColor has no ninth model
    bytes[penBytes] = char(9); // the record's own colour
    const QString path = m_dir.filePath(QStringLiteral("model.dat"));
    QVERIFY(TestSupport::writeFile(path, bytes));

    DrawingProperty line, measure, note;
    QVERIFY(StyleFile::load(path, line, measure, note));
    QCOMPARE(line.pen.color(), d.pen.color());
    QCOMPARE(line.color, d.color);
    // Only the two colours fall back to their defaults, red and blue. The width of 5 shows that
    // the rest of the record is kept.
    QCOMPARE(line.pen.widthF(), 5.0);
    paintWith(line);
}

void TestStyleFile::writeFailingPartWayKeepsTheOldFile()
{
    const QString path = m_dir.filePath(QStringLiteral("full-disk.dat"));
    const DrawingProperty d;
    QVERIFY(StyleFile::save(path, d, d, d));
    const QByteArray old = TestSupport::readFile(path);

    DrawingProperty wider;
    // Another width makes the new records differ from the old, so a replaced file could not pass
    // for the old one.
    wider.pen.setWidth(7);
    bool saved = true;
    {
        // The records sit in the file's buffer until the commit: the write fails only there.
        TestSupport::FileSizeLimit limit(old.size() / 2);
        // The new records are as long as the old ones, so a limit of half that size must be hit.
        // The limit object is gone before the file is read again.
        saved = StyleFile::save(path, wider, wider, wider);
    }
    QVERIFY(!saved);
    QCOMPARE(TestSupport::readFile(path), old);
}

void TestStyleFile::saveReplacesTheFileOrLeavesItAlone()
{
    const QString path = m_dir.filePath(QStringLiteral("replace.dat"));
    // Any filler left behind the new records would show in the comparison below.
    QVERIFY(TestSupport::writeFile(path, QByteArray(4096, 'x')));
    const DrawingProperty d;
    QVERIFY(StyleFile::save(path, d, d, d));
    QCOMPARE(TestSupport::readFile(path), encode(d, d, d));

    // A path that cannot take a file (it is a folder): nothing is written anywhere.
    const QString folder = m_dir.filePath(QStringLiteral("folder.dat"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!StyleFile::save(folder, d, d, d));
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(!StyleFile::save(m_dir.filePath(QStringLiteral("missing/dir/PenStyle.dat")), d, d, d));
}

void TestStyleFile::noPlainFileIsMovedAside_data()
{
    QTest::addColumn<bool>("fifo"); // else a folder
    QTest::newRow("fifo") << true;
    QTest::newRow("folder") << false;
}

void TestStyleFile::noPlainFileIsMovedAside()
{
    // Never opened (a FIFO would block the window for ever), but moved out of the way with a
    // warning, so the styles chosen in this window can be saved.
    QFETCH(bool, fifo);
    // The row's name becomes the folder, so the two rows never share a path.
    const QString path = m_dir.filePath(QLatin1String(QTest::currentDataTag()) + QStringLiteral("/PenStyle.dat"));
    const QString kept = path + QStringLiteral(".damaged");
    QVERIFY(fifo ? TestSupport::makeFifo(path) : QDir().mkpath(path));
    // Must be set before load() runs: the warning is then expected, and the test fails if it does
    // not come.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("PenStyle.dat is not a regular file; it was moved aside as "
                                                           ".*PenStyle.dat.damaged")));
    DrawingProperty line, measure, note;
    bool loaded = true;
    QVERIFY(TestSupport::endsWithoutWaitingOn({path}, [&] { loaded = StyleFile::load(path, line, measure, note); }));
    QVERIFY(!loaded);
    expectFallback(line, measure, note);
    // Moved, not deleted: what lies under the new name is still a FIFO or a folder.
    QCOMPARE(fifo ? TestSupport::isFifo(kept) : QFileInfo(kept).isDir(), true);

    DrawingProperty wider;
    wider.pen.setWidthF(5.0);
    QVERIFY(StyleFile::save(path, wider, measure, note));
    QVERIFY(isRegularFile(path));
    DrawingProperty readLine, readMeasure, readNote;
    QVERIFY(StyleFile::load(path, readLine, readMeasure, readNote));
    QCOMPARE(readLine, wider);
}

// Serves as both parent widget and receiver for the actions, and records the reported values in
// order.
class StyleReceiver : public QWidget
{
public:
    // PenStyle 0 is NoPen, which the combo box does not offer, so index 0 is SolidLine (1) and
    // index 4 is DashDotDotLine (5).
    void penStyleChanged(int index) { styles << Qt::PenStyle(index + 1); }
    void penWidthChanged(int width) { widths << width; }
    QList<Qt::PenStyle> styles;
    QList<int> widths;
};

void TestStyleFile::penStyleActionReportsTheComboIndex()
{
    StyleReceiver receiver;
    auto* action = new PenStyleAction(&StyleReceiver::penStyleChanged, &receiver);
    QCOMPARE(action->parent(), &receiver);
    QComboBox* combo = action->comboBox();
    QCOMPARE(combo->count(), 5);
    QCOMPARE(combo->currentIndex(), 0);
    const QStringList texts{"Solid line", "Dash line", "Dot line", "Dash dot line", "Dash dot dot line"};
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(combo->itemText(i), texts.at(i));

    QSignalSpy spy(action, &PenStyleAction::PenStyleChanged);
    combo->setCurrentIndex(combo->findText(QStringLiteral("Dash dot dot line")));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), 4);
    QCOMPARE(receiver.styles, QList<Qt::PenStyle>{Qt::DashDotDotLine});

    // Shown again for a pen of that style: index = style - 1.
    PenStyleAction again(&receiver);
    again.comboBox()->setCurrentIndex(int(Qt::DashDotDotLine) - 1);
    QCOMPARE(again.comboBox()->currentText(), QStringLiteral("Dash dot dot line"));
}

void TestStyleFile::penWidthActionKeepsWidthInRange()
{
    StyleReceiver receiver;
    auto* action = new PenWidthAction(2, &StyleReceiver::penWidthChanged, &receiver);
    QSpinBox* spin = action->spinBox();
    QCOMPARE(spin->value(), 2);
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(spin->maximum(), 8);

    // Values out of range are clamped before they are reported: 0 arrives as 1 and 9 as 8. The
    // starting width 2 is not reported, so the receiver's list has just two entries.
    spin->setValue(0);
    QCOMPARE(spin->value(), 1);
    spin->setValue(9);
    QCOMPARE(spin->value(), 8);
    QCOMPARE(receiver.widths, (QList<int>{1, 8}));
}

QTEST_MAIN(TestStyleFile)
#include "tst_stylefile.moc"
