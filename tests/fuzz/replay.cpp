// Replays the saved inputs of one fuzz target through its entry function: the seeds, and
// every input that once crashed it, so that a crash found by fuzzing stays fixed. A crash
// ends this test the way it ended the fuzzer.
#include <QDir>
#include <QFile>
#include <QtTest>

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

class TestFuzzReplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void replay_data();
    void replay();
};

void TestFuzzReplay::initTestCase()
{
    // A wrong folder would replay nothing and pass.
    QVERIFY2(!QDir(QStringLiteral(FUZZ_SEEDS)).entryList(QDir::Files).isEmpty(), FUZZ_SEEDS);
    if (LLVMFuzzerInitialize) {
        QByteArray name = QCoreApplication::applicationFilePath().toLocal8Bit();
        char* args[] = {name.data(), nullptr};
        int argc = 1;
        char** argv = args;
        LLVMFuzzerInitialize(&argc, &argv);
    }
}

void TestFuzzReplay::replay_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& folder : {QStringLiteral(FUZZ_SEEDS), QStringLiteral(FUZZ_CRASHES)}) {
        const QDir dir(folder);
        // Rows are named like "crashes/<file>".
        const QString kind = QFileInfo(folder).dir().dirName();
        for (const QString& file : dir.entryList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(kind + '/' + file)) << dir.filePath(file);
    }
}

void TestFuzzReplay::replay()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray bytes = file.readAll();
    // A copy of exactly the input's size, so that a read past its end is seen by AddressSanitizer.
    std::vector<uint8_t> input(bytes.begin(), bytes.end());
    QCOMPARE(LLVMFuzzerTestOneInput(input.data(), input.size()), 0);
}

QTEST_MAIN(TestFuzzReplay)
#include "replay.moc"
