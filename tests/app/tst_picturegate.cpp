// The gate every picture from outside passes: what it refuses, that the refusal names the file
// and the reason, that it opens no FIFO, and that a cut short file is caught even when its
// end marker is in place.
#include "app/PictureGate.h"
#include "SyntheticScenes.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/imgcodecs.hpp>

using PictureGate::Refusal;
// The macro makes Refusal known to QVariant, which QTest::addColumn and QFETCH use to carry table
// values. It has to stand at global scope and name the type in full.
Q_DECLARE_METATYPE(PictureGate::Refusal)

class TestPictureGate : public QObject
{
    Q_OBJECT

private:
    QString path(const QString& name) const { return dir.filePath(name); }
    // Holds each file the table rows name and is deleted with its contents when the test object
    // goes.
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        const cv::Mat scene = SyntheticScenes::texture(cv::Size(256, 192), 5);
        QVERIFY(cv::imwrite(path("good.jpg").toStdString(), scene));
        QVERIFY(cv::imwrite(path("good.png").toStdString(), scene));
        QVERIFY(cv::imwrite(path("edge.png").toStdString(), cv::Mat(16, 16, CV_8UC3, cv::Scalar::all(7))));
        QVERIFY(cv::imwrite(path("dot.png").toStdString(), cv::Mat(1, 1, CV_8UC3, cv::Scalar::all(7))));
        // cv::Mat takes rows before columns, so (1, 600) is 600 wide and 1 high, reported as "600
        // x 1 pixels". A long side does not make up for a short one.
        QVERIFY(cv::imwrite(path("line.png").toStdString(), cv::Mat(1, 600, CV_8UC3, cv::Scalar::all(7))));
        QVERIFY(cv::imwrite(path("band.jpg").toStdString(), cv::Mat(3, 3000, CV_8UC3, cv::Scalar::all(7))));
        QVERIFY(TestSupport::writeFile(path("bomb.png"), TestSupport::pngBomb()));
        QVERIFY(SyntheticScenes::writeCutShort(path("cut.jpg"), scene, 0.8));
        QVERIFY(SyntheticScenes::writeCutShort(path("cut.png"), scene, 0.9));
        QVERIFY(SyntheticScenes::writeCutShort(path("cut with end.jpg"), scene, 0.43, true));
        QVERIFY(TestSupport::writeFile(path("notes.txt"), "no picture\n"));
        // The picture suffixes on the FIFO and on the folder below show that the kind of entry
        // decides, not its name. Opening a FIFO to read normally blocks until a writer comes.
        QVERIFY(TestSupport::makeFifo(path("fifo.png")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.jpg")));
    }

    void refusesWithTheFileAndTheReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Refusal>("header"); // what inspect() says
        QTest::addColumn<Refusal>("whole"); // what decode() says
        QTest::addColumn<QString>("reason"); // a part of the message
        // The empty reason is never compared: the test returns early for accepted pictures.
        QTest::newRow("JPEG") << "good.jpg" << Refusal::None << Refusal::None << "";
        QTest::newRow("PNG") << "good.png" << Refusal::None << Refusal::None << "";
        QTest::newRow("16 x 16") << "edge.png" << Refusal::None << Refusal::None << "";
        QTest::newRow("1 x 1") << "dot.png" << Refusal::TooSmall << Refusal::TooSmall << "1 x 1 pixels";
        QTest::newRow("600 x 1") << "line.png" << Refusal::TooSmall << Refusal::TooSmall << "600 x 1 pixels";
        QTest::newRow("3000 x 3") << "band.jpg" << Refusal::TooSmall << Refusal::TooSmall << "3000 x 3 pixels";
        // 20000 x 20000 is 400 million pixels, about 1.2 GB at three bytes each, so inspect() too
        // must refuse it, before anything is decoded.
        QTest::newRow("bomb") << "bomb.png" << Refusal::TooLarge << Refusal::TooLarge << "20000 x 20000 pixels";
        QTest::newRow("JPEG cut at 80 %") << "cut.jpg" << Refusal::Damaged << Refusal::Damaged << "cut short";
        QTest::newRow("PNG cut at 90 %") << "cut.png" << Refusal::Damaged << Refusal::Damaged << "cut short";
        // The one row where the two verdicts differ: inspect() finds nothing wrong, and only
        // decode() notices the lost data.
        QTest::newRow("cut, end marker kept") << "cut with end.jpg" << Refusal::None << Refusal::Damaged << "cut short";
        QTest::newRow("text") << "notes.txt" << Refusal::NotAPicture << Refusal::NotAPicture << "cannot be read";
        QTest::newRow("FIFO") << "fifo.png" << Refusal::NotAFile << Refusal::NotAFile << "not a regular file";
        QTest::newRow("directory") << "folder.jpg" << Refusal::NotAFile << Refusal::NotAFile << "not a regular file";
        QTest::newRow("missing") << "gone.jpg" << Refusal::Missing << Refusal::Missing << "does not exist";
    }

    void refusesWithTheFileAndTheReason()
    {
        QFETCH(QString, name);
        QFETCH(Refusal, header);
        QFETCH(Refusal, whole);
        QFETCH(QString, reason);
        PictureGate::Verdict inspected, decoded;
        // Nothing may wait on the FIFO: the work is let go after the bound, and that fails.
        QVERIFY(TestSupport::endsWithoutWaitingOn({path("fifo.png")}, [&] {
            // The lambda fills the outer verdicts by reference, so both calls run under the bound
            // and the checks follow it.
            inspected = PictureGate::inspect(path(name));
            decoded = PictureGate::decode(path(name));
        }));
        QCOMPARE(inspected.refusal, header);
        QCOMPARE(decoded.refusal, whole);
        // An image is present exactly when nothing was refused; callers can rely on either sign.
        QCOMPARE(decoded.image.isNull(), whole != Refusal::None);
        if (whole == Refusal::None) {
            QVERIFY(decoded.message.isEmpty());
            QCOMPARE(decoded.image.size(), decoded.size);
            return;
        }
        // The message shows the full path in the platform's own notation, so the expected path is
        // converted before the search.
        QVERIFY2(decoded.message.contains(QDir::toNativeSeparators(path(name))), qPrintable(decoded.message));
        QVERIFY2(decoded.message.contains(reason), qPrintable(decoded.message));
    }

    // The decoder's warnings are counted on its own thread only, and the messages of the
    // program reach the handler that was there before, during and after.
    void otherMessagesPassOn()
    {
        // Static because a lambda used as a plain function pointer cannot capture; cleared below
        // since it outlives a single run.
        static QStringList seen;
        seen.clear();
        const QtMessageHandler before = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { seen << message; });
        QCOMPARE(PictureGate::decode(path("cut with end.jpg")).refusal, Refusal::Damaged);
        qWarning("after");
        // Puts the earlier handler back and returns the one in force until now, which shows
        // whether decode() restored what it found.
        const QtMessageHandler mine = qInstallMessageHandler(before);
        // Exactly one entry: the decoder's warnings about the damaged file stayed out, and "after"
        // arrived once.
        QCOMPARE(seen, QStringList{QStringLiteral("after")});
        QVERIFY(mine != nullptr && mine != before);
    }
};

QTEST_MAIN(TestPictureGate)
#include "tst_picturegate.moc"
