/*
 * Checks how named calibrations are scaled, written as JSON, kept in a store file, and offered by
 * a dialog, a menu and a manager table. The tests share one temporary folder, which init() empties
 * before each run, so a test starts without a store file. What reached the disk is checked by
 * opening a second CalibrationStore on the same path, since the first one's list could differ from
 * its file. The widget tests work on a real store too, and call the dialogs' methods directly
 * instead of showing windows.
 */
#include "measurement/CalibrationDialogs.h"
#include "annotation/DrawingProperty.h"
#include "measurement/MagDialog.h"
#include "measurement/MeasureAbstract.h"
#include "measurement/NamedCalibration.h"
#include "app/RegularFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Date and note are fixed so that two calls with the same arguments compare equal;
// storeKeepsWhatItSaves() compares a reloaded entry with a freshly built one.
NamedCalibration calibration(const QString& name, double magnification, QSize resolution = QSize(1280, 1024))
{
    NamedCalibration c;
    c.name = name;
    c.magnification = magnification;
    c.resolution = resolution;
    c.date = QDateTime(QDate(2026, 12, 15), QTime(9, 30), Qt::UTC);
    c.note = QStringLiteral("ruler 0.01 mm");
    return c;
}
} // namespace

class TestNamedCalibration : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row.
    void init();
    void scalingAcrossResolutions_data();
    void scalingAcrossResolutions();
    void jsonRoundTrip();
    void storeKeepsWhatItSaves();
    void sameNameReplaces();
    void renameAndDelete();
    void damagedFile_data();
    void damagedFile();
    void noPlainFileInItsPlace_data();
    void noPlainFileInItsPlace();
    void importAndExport();
    void importOfAStrayFileChangesNothing();
    void calibrationDialogSavesTheResult();
    void menuListsTheCalibrations();
    void managerDialogShowsTheStore();

private:
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("Calibrations.json")); }
};

void TestNamedCalibration::init()
{
    QFile::remove(path());
    // Removes the folder itself with everything in it. Without this, a ".damaged" file kept in one
    // row of damagedFile() would still be there in the next, and the expected name would be taken.
    // The folder must then be made again for the tests that write straight into it.
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path());
}

void TestNamedCalibration::scalingAcrossResolutions_data()
{
    QTest::addColumn<QSize>("madeAt");
    QTest::addColumn<int>("usedAtWidth");
    QTest::addColumn<double>("magnification");
    QTest::addColumn<bool>("scaled");
    // The same optics over fewer pixels: each pixel covers more of the object.
    QTest::newRow("same-width") << QSize(1280, 1024) << 1280 << 40.0 << false;
    // The magnification follows the ratio of the widths: 40 x 640 / 1280 = 20, and in the row from
    // 640 to 1600, 40 x 1600 / 640 = 100.
    QTest::newRow("half-width") << QSize(1280, 1024) << 640 << 20.0 << true;
    QTest::newRow("double-width") << QSize(1280, 1024) << 2560 << 80.0 << true;
    QTest::newRow("640-to-1600") << QSize(640, 480) << 1600 << 100.0 << true;
    // Without a width on either side there is no ratio, so the magnification stays at 40 and
    // nothing counts as scaled. A default QSize is invalid and stands for an unknown resolution.
    QTest::newRow("unknown-current-width") << QSize(1280, 1024) << 0 << 40.0 << false;
    QTest::newRow("unknown-resolution") << QSize() << 640 << 40.0 << false;
}

void TestNamedCalibration::scalingAcrossResolutions()
{
    QFETCH(QSize, madeAt);
    QFETCH(int, usedAtWidth);
    QFETCH(double, magnification);
    QFETCH(bool, scaled);
    const NamedCalibration c = calibration(QStringLiteral("40\u00D7"), 40.0, madeAt);
    QCOMPARE(c.magnificationAt(usedAtWidth), magnification);
    QCOMPARE(c.needsScaling(usedAtWidth), scaled);
}

void TestNamedCalibration::jsonRoundTrip()
{
    // The entries are chosen for what a text format can lose: a character outside ASCII, quotes
    // and a comma in the name, three decimals, and an invalid size that must not come back as a
    // real one.
    const QVector<NamedCalibration> list{
        calibration(QStringLiteral("10\u00D7"), 10.0),
        calibration(QStringLiteral("Zoom ring at 3, \"fine\""), 123.456, QSize(640, 480)),
        calibration(QStringLiteral("Resolution unknown"), 40.0, QSize())};
    QVector<NamedCalibration> back;
    QString error;
    QVERIFY2(CalibrationJson::read(CalibrationJson::write(list), &back, &error), qPrintable(error));
    // Comparing the vectors covers the order of the entries as well as their fields.
    QCOMPARE(back, list);
}

void TestNamedCalibration::storeKeepsWhatItSaves()
{
    {
        CalibrationStore store(path());
        // A file that does not exist yet is an empty store, not a load error.
        QVERIFY(store.loadError().isEmpty());
        QVERIFY(store.calibrations().isEmpty());
        QSignalSpy changed(&store, &CalibrationStore::changed);
        QString error;
        QVERIFY2(store.add(calibration(QStringLiteral("Objective 40\u00D7"), 40.0), &error), qPrintable(error));
        QCOMPARE(changed.count(), 1);
    }
    // The first store is gone by now, so this list can only come from the file.
    CalibrationStore again(path());
    QCOMPARE(again.calibrations().size(), 1);
    QCOMPARE(again.calibrations().constFirst(), calibration(QStringLiteral("Objective 40\u00D7"), 40.0));
    // Names and magnifications a calibration cannot do without.
    QString error;
    // A name of blanks counts as no name.
    QVERIFY(!again.add(calibration(QStringLiteral("  "), 10.0), &error));
    QVERIFY(!error.isEmpty());
    // Magnifications below 1 are refused. The error pointer is left out here, as it is optional.
    QVERIFY(!again.add(calibration(QStringLiteral("low"), 0.5)));
    QCOMPARE(again.calibrations().size(), 1);
}

void TestNamedCalibration::sameNameReplaces()
{
    CalibrationStore store(path());
    QVERIFY(store.add(calibration(QStringLiteral("10\u00D7"), 10.0)));
    QVERIFY(store.add(calibration(QStringLiteral("40\u00D7"), 40.0)));
    QVERIFY(store.add(calibration(QStringLiteral("10\u00D7"), 10.5)));
    QCOMPARE(store.calibrations().size(), 2);
    // The replacement keeps the place of the old entry: 10.5 is at row 0, where 10.0 was, and the
    // count stays at 2.
    QCOMPARE(store.calibrations().at(0).magnification, 10.5);
}

void TestNamedCalibration::renameAndDelete()
{
    CalibrationStore store(path());
    QVERIFY(store.add(calibration(QStringLiteral("10\u00D7"), 10.0)));
    QVERIFY(store.add(calibration(QStringLiteral("40\u00D7"), 40.0)));
    QString error;
    // Unlike add(), which replaces an entry of the same name, rename() refuses a name that another
    // row holds.
    QVERIFY(!store.rename(0, QStringLiteral("40\u00D7"), &error)); // taken
    QVERIFY(error.contains(QStringLiteral("40\u00D7")));
    QVERIFY(!store.rename(0, QString()));
    QVERIFY(store.rename(0, QStringLiteral("Objective 10\u00D7")));
    QVERIFY(store.remove(1));
    // A row the list never shows is a broken invariant: reported (expected here), file untouched.
    const QByteArray saved = TestSupport::readFile(path());
    for (int row : {-1, 1}) {
        // Each call covers one message, so it is repeated for each row. Qt Test also fails the
        // test if the message does not come, which makes this a check that the warning is given.
        // With one entry left, -1 and 1 are the rows just outside the list.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^WARNING: .*NamedCalibration.cpp:\\d+: expected ")));
        QVERIFY(!store.remove(row));
    }
    QCOMPARE(TestSupport::readFile(path()), saved);
    CalibrationStore again(path());
    QCOMPARE(again.calibrations().size(), 1);
    QCOMPARE(again.calibrations().constFirst().name, QStringLiteral("Objective 10\u00D7"));
}

void TestNamedCalibration::damagedFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("cut-short") << QByteArray("{\"format\": \"kestrova-calibrations\", \"calibr");
    // The length is passed because the data begins with a null byte, at which a plain C string
    // would end. The 12 bytes include the literal's own closing null.
    QTest::newRow("not-json") << QByteArray("\x00\x01\x02 garbage", 12);
    // Well-formed JSON, but without the format name that marks a calibration file.
    QTest::newRow("other-json") << QByteArray("{\"hello\": 1}");
    // Here the format and version are right and a single entry is wrong; that is enough to reject
    // the whole file.
    QTest::newRow("entry-without-name") << QByteArray("{\"format\":\"kestrova-calibrations\",\"version\":1,"
                                                      "\"calibrations\":[{\"magnification\":10}]}");
    QTest::newRow("magnification-below-one")
        << QByteArray("{\"format\":\"kestrova-calibrations\",\"version\":1,"
                      "\"calibrations\":[{\"name\":\"x\",\"magnification\":0.5}]}");
}

void TestNamedCalibration::damagedFile()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(TestSupport::writeFile(path(), bytes));
    CalibrationStore store(path());
    // Reported, nothing listed, and the file untouched.
    QVERIFY(!store.loadError().isEmpty());
    QVERIFY(store.calibrations().isEmpty());
    QCOMPARE(TestSupport::readFile(path()), bytes);

    // Saving keeps the damaged file aside before the new one takes its place.
    QString error;
    // The store stays usable after a failed load: adding succeeds, and only then is the damaged
    // file looked for under its new name.
    QVERIFY2(store.add(calibration(QStringLiteral("10\u00D7"), 10.0), &error), qPrintable(error));
    QCOMPARE(store.keptDamagedFile(), path() + QStringLiteral(".damaged"));
    QCOMPARE(TestSupport::readFile(store.keptDamagedFile()), bytes);
    // A successful save clears the load error, since the file on disk is now a good one.
    QVERIFY(store.loadError().isEmpty());
    CalibrationStore again(path());
    QVERIFY(again.loadError().isEmpty());
    QCOMPARE(again.calibrations().size(), 1);

    // A second damaged file does not replace the first one kept.
    QVERIFY(TestSupport::writeFile(path(), "broken again"));
    CalibrationStore third(path());
    QVERIFY(!third.loadError().isEmpty());
    QVERIFY(third.add(calibration(QStringLiteral("40\u00D7"), 40.0)));
    // The second name is left open; what matters is that it differs and that both files keep their
    // own bytes.
    QVERIFY(third.keptDamagedFile() != path() + QStringLiteral(".damaged"));
    QCOMPARE(TestSupport::readFile(third.keptDamagedFile()), QByteArray("broken again"));
    QCOMPARE(TestSupport::readFile(path() + QStringLiteral(".damaged")), bytes);
}

void TestNamedCalibration::noPlainFileInItsPlace_data()
{
    QTest::addColumn<bool>("fifo"); // else a folder with a file of the user's inside
    QTest::addColumn<bool>("movable"); // false: the name leaves no room for ".damaged"
    QTest::newRow("fifo") << true << true;
    QTest::newRow("folder") << false << true;
    QTest::newRow("fifo that cannot be moved") << true << false;
    QTest::newRow("folder that cannot be moved") << false << false;
}

void TestNamedCalibration::noPlainFileInItsPlace()
{
    // Something that is no plain file where the file should be: it is never opened (a FIFO
    // would block for ever), but reported and moved aside, and then saving writes the file.
    // When it cannot be moved, saving refuses rather than put anything in its place.
    QFETCH(bool, fifo);
    QFETCH(bool, movable);
    // "Calibrations.json" has 17 characters, so the long name has exactly 255, the usual limit for
    // a file name. Adding ".damaged" would make 263, so the rename fails. Both names end the same
    // way, which the check of the error text below relies on.
    const QString file =
        movable ? path() : m_dir.filePath(QString(255 - 17, QLatin1Char('x')) + QStringLiteral("Calibrations.json"));
    const QString inside = QStringLiteral("/inside");
    if (fifo)
        QVERIFY(TestSupport::makeFifo(file));
    else
        QVERIFY(TestSupport::writeFile(file + inside, "mine"));
    const QString imported = m_dir.filePath(QStringLiteral("import.json"));
    // The import source is a FIFO as well, so importFrom() is held to the same rule as loading:
    // refuse it without opening it.
    QVERIFY(TestSupport::makeFifo(imported));

    QString problem, kept, error, importError;
    // listed, importedAny and listedAfterwards start at values that no row expects, so a lambda
    // that did not run could not pass.
    bool listed = true, saved = false, importedAny = true;
    int listedAfterwards = -1;
    // The lambda only collects results and the checks follow outside, because a failing QVERIFY in
    // here would return from the lambda and not from the test.
    const auto useTheStore = [&] {
        CalibrationStore store(file);
        problem = CalibrationMenu::problemText(store);
        // Read before add(), so this shows that the object was moved aside before anything was
        // saved.
        kept = store.keptDamagedFile();
        listed = !store.calibrations().isEmpty();
        importedAny = store.importFrom(imported, nullptr, &importError);
        saved = store.add(calibration(QStringLiteral("10\u00D7"), 10.0), &error);
        listedAfterwards = store.calibrations().size();
    };
    QVERIFY(TestSupport::endsWithoutWaitingOn({file, imported}, useTheStore));
    QVERIFY(!problem.isEmpty());
    QVERIFY(!listed);
    QVERIFY(!importedAny);
    QVERIFY2(importError.contains(imported), qPrintable(importError));

    // Where the user's FIFO or folder must be found afterwards: under the new name if it could be
    // moved, otherwise in its old place.
    const QString thing = movable ? file + QStringLiteral(".damaged") : file;
    QCOMPARE(kept, movable ? thing : QString());
    QVERIFY2(movable || problem.contains(QStringLiteral("cannot be read")), qPrintable(problem));
    QVERIFY2(!movable || problem.contains(thing), qPrintable(problem));
    // Moving must keep the object as it was: still a FIFO, or a folder with its file unchanged.
    if (fifo)
        QVERIFY(TestSupport::isFifo(thing));
    else
        QCOMPARE(TestSupport::readFile(thing + inside), QByteArray("mine"));
    QCOMPARE(saved, movable);
    // A refused save must not leave the entry in memory either, so the list stays at 0 and agrees
    // with the disk.
    QCOMPARE(listedAfterwards, movable ? 1 : 0);
    if (!movable) {
        QVERIFY(error.contains(QStringLiteral("Calibrations.json")));
        return;
    }
    QVERIFY2(isRegularFile(file), qPrintable(error));
    CalibrationStore again(file);
    QVERIFY(again.loadError().isEmpty());
    QCOMPARE(again.calibrations().size(), 1);
}

void TestNamedCalibration::importAndExport()
{
    CalibrationStore store(path());
    QVERIFY(store.add(calibration(QStringLiteral("10\u00D7"), 10.0)));
    QVERIFY(store.add(calibration(QStringLiteral("40\u00D7"), 40.0)));
    const QString exported = m_dir.filePath(QStringLiteral("export.json"));
    // Rows are given by index, so only the 40× entry is exported.
    QVERIFY(store.exportTo(exported, {1}));

    // The folder "other" does not exist yet; the store has to create it when it first saves.
    CalibrationStore other(m_dir.filePath(QStringLiteral("other/Calibrations.json")));
    QVERIFY(other.add(calibration(QStringLiteral("40\u00D7"), 39.0)));
    QVERIFY(other.add(calibration(QStringLiteral("4\u00D7"), 4.0)));
    int count = 0;
    QString error;
    QVERIFY2(other.importFrom(exported, &count, &error), qPrintable(error));
    QCOMPARE(count, 1);
    // The imported one replaces the one of the same name.
    QCOMPARE(other.calibrations().size(), 2);
    // The imported 40.0 takes over row 0 from 39.0, and the entry that was not in the import stays
    // behind it.
    QCOMPARE(other.calibrations().at(0).magnification, 40.0);
    QCOMPARE(other.calibrations().at(1).name, QStringLiteral("4\u00D7"));
}

void TestNamedCalibration::importOfAStrayFileChangesNothing()
{
    CalibrationStore store(path());
    QVERIFY(store.add(calibration(QStringLiteral("10\u00D7"), 10.0)));
    const QByteArray before = TestSupport::readFile(path());
    const QString stray = m_dir.filePath(QStringLiteral("stray.json"));
    // Valid JSON of the wrong shape, so the file is refused for its contents and not for its
    // syntax.
    QVERIFY(TestSupport::writeFile(stray, "[1, 2, 3]"));
    QString error;
    QVERIFY(!store.importFrom(stray, nullptr, &error));
    QVERIFY(error.contains(QStringLiteral("stray.json")));
    // A missing import file is an error, whereas a store's own missing file is not.
    QVERIFY(!store.importFrom(m_dir.filePath(QStringLiteral("missing.json")), nullptr, &error));
    QCOMPARE(store.calibrations().size(), 1);
    QCOMPARE(TestSupport::readFile(path()), before);
}

void TestNamedCalibration::calibrationDialogSavesTheResult()
{
    CalibrationStore store(path());
    DrawingProperty style;
    MeasureAbstract scale(&style);
    scale.imageWidth = 1280;
    scale.imageHeight = 1024;
    scale.setMagnification(20.0);
    float mag = 0;
    bool use = false;
    MagDialog dialog(nullptr, &scale, 0.5, mag, use, &store);
    QPushButton* save = dialog.findChild<QPushButton*>(QStringLiteral("saveNamedButton"));
    QVERIFY(save);
    QCOMPARE(save->text(), QStringLiteral("Save as named calibration\u2026"));
    QVERIFY(save->isEnabled());
    // The values work out as 20 x 0.5 / 0.25 = 40, the magnification expected below: the length
    // given to the dialog is twice the one entered here.
    dialog.findChild<QLineEdit*>(QStringLiteral("AdjustEdit"))->setText(QStringLiteral("0.25"));
    QVERIFY(dialog.saveNamedCalibration(QStringLiteral("Objective 40\u00D7"), QStringLiteral("stage ruler")));
    QCOMPARE(store.calibrations().size(), 1);
    const NamedCalibration c = store.calibrations().constFirst();
    QCOMPARE(c.name, QStringLiteral("Objective 40\u00D7"));
    QVERIFY(qAbs(c.magnification - 40.0) < 1e-5); // the full value, not two decimals
    QCOMPARE(c.resolution, QSize(1280, 1024));
    QCOMPARE(c.note, QStringLiteral("stage ruler"));
    // The date is taken at the moment of saving, so the test allows a minute's difference instead
    // of an exact value.
    QVERIFY(qAbs(c.date.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    // Nothing to save without a result.
    dialog.findChild<QLineEdit*>(QStringLiteral("AdjustEdit"))->clear();
    QVERIFY(!save->isEnabled());
}

void TestNamedCalibration::menuListsTheCalibrations()
{
    CalibrationStore store(path());
    QMenu menu;
    QList<NamedCalibration> chosen;
    CalibrationMenu::attach(&menu, &store, nullptr, [&chosen](const NamedCalibration& c) { chosen << c; });
    // Empty: a disabled note and the management entry.
    QCOMPARE(menu.actions().size(), 3);
    QVERIFY(!menu.actions().at(0)->isEnabled());

    QVERIFY(store.add(calibration(QStringLiteral("10\u00D7"), 10.0)));
    QVERIFY(store.add(calibration(QStringLiteral("40\u00D7"), 40.0, QSize())));
    // The signal is raised by name to have the entries rebuilt without opening the menu, which
    // would need a user to close it.
    QMetaObject::invokeMethod(&menu, "aboutToShow");
    QCOMPARE(menu.actions().at(0)->text(), QStringLiteral("10\u00D7 (10.000\u00D7, 1280\u00D71024)"));
    // This entry was made with an unknown resolution, so its label ends after the magnification.
    QCOMPARE(menu.actions().at(1)->text(), QStringLiteral("40\u00D7 (40.000\u00D7)"));
    QCOMPARE(menu.actions().last()->text(), QStringLiteral("Manage Calibrations\u2026"));
    menu.actions().at(1)->trigger();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.constFirst().magnification, 40.0);
}

void TestNamedCalibration::managerDialogShowsTheStore()
{
    CalibrationStore store(path());
    QVERIFY(store.add(calibration(QStringLiteral("10\u00D7"), 10.0)));
    QVERIFY(store.add(calibration(QStringLiteral("40\u00D7"), 40.0)));
    CalibrationManagerDialog dialog(&store, nullptr);
    QCOMPARE(dialog.table()->rowCount(), 2);
    QCOMPARE(dialog.table()->item(1, 0)->text(), QStringLiteral("40\u00D7"));
    QCOMPARE(dialog.table()->item(1, 1)->text(), QStringLiteral("40.000\u00D7"));
    QCOMPARE(dialog.table()->item(1, 2)->text(), QStringLiteral("1280\u00D71024"));
    QVERIFY(dialog.renameRow(1, QStringLiteral("Objective 40\u00D7")));
    QCOMPARE(dialog.table()->item(1, 0)->text(), QStringLiteral("Objective 40\u00D7"));
    // Deleting row 0 moves the renamed entry up from row 1, so the later checks look at row 0.
    QVERIFY(dialog.deleteRow(0));
    QCOMPARE(dialog.table()->rowCount(), 1);
    const QString exported = m_dir.filePath(QStringLiteral("all.json"));
    QVERIFY(dialog.exportFile(exported));
    // The store is emptied before the import, so the row that comes back can only be from the
    // exported file.
    QVERIFY(dialog.deleteRow(0));
    QVERIFY(dialog.importFile(exported));
    QCOMPARE(dialog.table()->rowCount(), 1);
    QCOMPARE(dialog.table()->item(0, 0)->text(), QStringLiteral("Objective 40\u00D7"));
}

// With the widgets module in use this creates a QApplication, which the menu and dialogs need
// before they can be constructed.
QTEST_MAIN(TestNamedCalibration)
#include "tst_namedcalibration.moc"
