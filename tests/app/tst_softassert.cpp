#include "app/SoftAssert.h"

#include <QRegularExpression>
#include <QTest>

// KESTROVA_EXPECT reports a broken invariant and lets the caller recover; the test runner fails
// a test that meets one it did not expect (built a second time with UNEXPECTED_BREACH, where
// ctest requires that failure).
class TestSoftAssert : public QObject
{
    Q_OBJECT

private slots:
    void reportsWithFileAndLineAndRecovers()
    {
        int calls = 0;
        const auto check = [&](bool cond) {
            ++calls;
            return cond;
        };
        QVERIFY(KESTROVA_EXPECT(check(true)));
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(
                QStringLiteral("^WARNING: .*tst_softassert.cpp:%1: expected check\\(false\\)$").arg(__LINE__ + 1)));
        QVERIFY(!KESTROVA_EXPECT(check(false)));
        QCOMPARE(calls, 2); // the condition is evaluated once
    }

#ifdef UNEXPECTED_BREACH
    void unexpectedBreach()
    {
        QVERIFY(!KESTROVA_EXPECT(1 + 1 == 3));
    }
#endif
};

QTEST_GUILESS_MAIN(TestSoftAssert)
#include "tst_softassert.moc"
