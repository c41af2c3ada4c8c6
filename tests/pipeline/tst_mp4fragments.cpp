/*
 * Builds small MP4 files in memory, box by box, and checks what Mp4Fragments makes of them. The
 * layout rows give bytes with the layout expected from them, and the test reads those bytes once
 * from a buffer and once from disk. The cut rows give bytes with the length that should remain
 * after cutting, and the test compares the file before and after. Both work on one file path,
 * which init() clears before each row, so no row sees what an earlier one wrote.
 */
#include "pipeline/Mp4Fragments.h"
#include "Mp4Boxes.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

using namespace Mp4Boxes;
using TestSupport::readFile;
using TestSupport::writeFile;

// Lets a layout be the type of a test data column; addColumn and QFETCH need a metatype for it.
Q_DECLARE_METATYPE(Mp4Layout)

namespace {

// All of a layout on one line, so a failure shows every field at once.
QString describe(const Mp4Layout& l)
{
    // The placeholders are filled in the order of the arg() calls, so a new field needs both a
    // number here and a call at the same position.
    return QStringLiteral("mp4=%1 movie=%2 fragmented=%3 finished=%4 fragments=%5 frames=%6 completeEnd=%7")
        .arg(l.isMp4)
        .arg(l.hasMovie)
        .arg(l.fragmented)
        .arg(l.finished)
        .arg(l.fragments)
        .arg(l.frames)
        .arg(l.completeEnd);
}

// The start every recording has.
QByteArray head()
{
    return ftyp() + moov();
}

} // namespace

class TestMp4Fragments : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void layout_data();
    void layout();
    void cutToCompleteFragments_data();
    void cutToCompleteFragments();
    void missingFileIsNoRecording();

private:
    // One fixed name serves every row; init() has to remove the file before the name is used
    // again.
    QString path() const { return dir.filePath(QStringLiteral("260101120000000.mp4")); }

    QTemporaryDir dir;
};

void TestMp4Fragments::init()
{
    // QtTest calls init() before each data row, and a failure here skips that row.
    QVERIFY(dir.isValid());
    QFile::remove(path());
}

void TestMp4Fragments::layout_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Mp4Layout>("expected");
    QTest::addColumn<bool>("incomplete");

    // The number given to fragment() is its frame count, so the rows below expect 5 frames after
    // one fragment and 5 + 7 = 12 after two. End offsets come from the built bytes, not from fixed
    // numbers.
    const QByteArray one = head() + fragment(5);
    const QByteArray two = one + fragment(7);
    const qint64 oneEnd = one.size();
    const qint64 twoEnd = two.size();

    // completeEnd is the end of the last whole fragment, so it stays at twoEnd although the mfra
    // follows.
    QTest::newRow("finished") << two + mfra() << Mp4Layout{true, true, true, true, 2, 12, twoEnd} << false;
    // The second moof is whole here, but its mdat lacks 10 bytes, so neither that fragment nor its
    // 7 frames count.
    QTest::newRow("cut-inside-mdat") << two.chopped(10) << Mp4Layout{true, true, true, false, 1, 5, oneEnd} << true;
    QTest::newRow("cut-inside-moof") << one + moof(7).left(30) << Mp4Layout{true, true, true, false, 1, 5, oneEnd}
                                     << true;
    QTest::newRow("cut-inside-mdat-header")
        << one + moof(7) + QByteArray("\0\0", 2) << Mp4Layout{true, true, true, false, 1, 5, oneEnd} << true;
    // mid(8) drops the ordinary box header so that the content can be wrapped again with a 64-bit
    // size. That header takes 16 bytes, and 12 of them end inside the size field.
    QTest::newRow("cut-inside-large-header")
        << one + largeBox("moof", moof(7).mid(8)).left(12) << Mp4Layout{true, true, true, false, 1, 5, oneEnd} << true;
    // A partial mfra does not make the file finished, yet both fragments before it still count.
    QTest::newRow("cut-inside-mfra") << two + mfra().left(20) << Mp4Layout{true, true, true, false, 2, 12, twoEnd}
                                     << true;
    // Ended in the first quarter second: nothing to play, but still a recording that ended early.
    QTest::newRow("cut-inside-first-moof")
        << head() + moof(5).left(30) << Mp4Layout{true, true, true, false, 0, 0, head().size()} << true;
    QTest::newRow("cut-before-first-moof") << head() << Mp4Layout{true, true, true, false, 0, 0, head().size()} << true;
    QTest::newRow("no-mfra-all-complete") << two << Mp4Layout{true, true, true, false, 2, 12, twoEnd} << true;
    const QByteArray large = one + moof(7) + largeBox("mdat", QByteArray(30, 'm'));
    QTest::newRow("large-size-mdat") << large + mfra() << Mp4Layout{true, true, true, true, 2, 12, large.size()}
                                     << false;
    // This mdat runs to the end of the file instead of stating its size. Its fragment counts, but
    // no mfra can follow it, so the recording is still incomplete.
    const QByteArray open = one + moof(7) + openBox("mdat", QByteArray(30, 'm'));
    QTest::newRow("mdat-to-end-of-file") << open << Mp4Layout{true, true, true, false, 2, 12, open.size()} << true;
    // Every track's samples; a moof whose mdat never came adds none.
    const QByteArray tracks = head() + box("moof", traf(3) + traf(4)) + box("mdat", "media");
    QTest::newRow("frames-of-every-traf")
        << tracks + moof(9) + moof(9) << Mp4Layout{true, true, true, false, 1, 7, tracks.size()} << true;
    // The tail is not what a finished file ends with, so the whole file is read: still finished.
    QTest::newRow("mfra-without-mfro") << two + box("mfra", box("tfra", QByteArray(16, '\0')))
                                       << Mp4Layout{true, true, true, true, 2, 12, twoEnd} << false;
    // The mdat alone takes 308 bytes, so the first 200 bytes of this file never reach the moov
    // behind it. Without a moov nothing marks it as fragmented, and it is not reported as an
    // incomplete recording.
    const QByteArray plain = ftyp() + box("mdat", QByteArray(300, 'm')) + moov(false);
    QTest::newRow("not-fragmented") << plain << Mp4Layout{true, true, false, true, 0, 0, plain.size()} << false;
    QTest::newRow("not-fragmented-cut") << plain.left(200) << Mp4Layout{true, false, false, false, 0, 0, 0} << false;
    QTest::newRow("not-starting-with-ftyp") << moov() + ftyp() + fragment(5) << Mp4Layout{} << false;
    QTest::newRow("text") << QByteArray("not really a video, only some words") << Mp4Layout{} << false;
    QTest::newRow("empty") << QByteArray() << Mp4Layout{} << false;
}

void TestMp4Fragments::layout()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Mp4Layout, expected);
    QFETCH(bool, incomplete);

    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // The device and path overloads must agree, so both are held against the same expected text.
    QCOMPARE(describe(Mp4Fragments::readLayout(buffer)), describe(expected));

    QVERIFY(writeFile(path(), bytes));
    QCOMPARE(describe(Mp4Fragments::readLayout(path())), describe(expected));
    QCOMPARE(Mp4Fragments::isIncompleteRecording(path()), incomplete);
    QCOMPARE(readFile(path()), bytes); // only read
}

void TestMp4Fragments::cutToCompleteFragments_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cut"); // false: refused
    QTest::addColumn<int>("kept"); // bytes left

    const QByteArray one = head() + fragment(5);
    const QByteArray two = one + fragment(7);

    QTest::newRow("cut-inside-mdat") << two.chopped(10) << true << int(one.size());
    QTest::newRow("cut-inside-moof") << one + moof(7).left(30) << true << int(one.size());
    QTest::newRow("cut-inside-box-header") << two + QByteArray("\0\0\0", 3) << true << int(two.size());
    QTest::newRow("moof-without-mdat") << two + moof(3) << true << int(two.size());
    QTest::newRow("no-mfra-all-complete") << two << true << int(two.size());
    QTest::newRow("finished-keeps-its-mfra") << two + mfra() << true << int(two.size() + mfra().size());
    // One byte short of the only fragment leaves nothing to keep. The cut is refused, and the
    // expected length is that of the untouched file.
    QTest::newRow("no-complete-fragment") << head() + fragment(5).chopped(1) << false << int(one.size() - 1);
    // 13 is the mdat: 8 bytes of header and the 5 of "media".
    QTest::newRow("not-fragmented") << ftyp() + box("mdat", "media") + moov(false) << false
                                    << int(ftyp().size() + 13 + moov(false).size());
    QTest::newRow("not-mp4") << QByteArray("some words") << false << 10;
}

void TestMp4Fragments::cutToCompleteFragments()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cut);
    QFETCH(int, kept);

    QVERIFY(writeFile(path(), bytes));
    const Mp4Layout before = Mp4Fragments::readLayout(path());
    Mp4Layout seen;
    // A count no layout has, so that a call which leaves the output unfilled fails the comparison
    // below.
    seen.frames = -1;
    QCOMPARE(Mp4Fragments::cutToCompleteFragments(path(), &seen), cut);
    // The layout handed back describes the file before the cut, and it is filled in for refused
    // files too.
    QCOMPARE(describe(seen), describe(before));
    QCOMPARE(QFileInfo(path()).size(), qint64(kept));
    QCOMPARE(readFile(path()), bytes.left(kept));

    // What is left holds the same fragments, with nothing after the last.
    const Mp4Layout after = Mp4Fragments::readLayout(path());
    QCOMPARE(after.fragments, before.fragments);
    QCOMPARE(after.frames, before.frames);
    // Refused files keep their incomplete tail and finished ones their mfra, so only for the
    // others does the last fragment end the file.
    if (cut && !before.finished)
        QCOMPARE(after.completeEnd, QFileInfo(path()).size());
}

void TestMp4Fragments::missingFileIsNoRecording()
{
    QVERIFY(!Mp4Fragments::isIncompleteRecording(path()));
    QVERIFY(!Mp4Fragments::cutToCompleteFragments(path()));
    // Neither call above may create the file it was asked about.
    QVERIFY(!QFileInfo::exists(path()));
    QVERIFY(!Mp4Fragments::readLayout(path()).isMp4);
}

QTEST_GUILESS_MAIN(TestMp4Fragments)
#include "tst_mp4fragments.moc"
