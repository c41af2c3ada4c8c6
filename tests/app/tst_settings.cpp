/*
 * Checks how GlobalSettings loads, validates, saves and sets aside its store, how it reads the
 * branding file, and which locale a language key gives. Most tests write a store or branding file
 * first and then call instance(), because the first call after resetInstance() does the loading.
 * init() therefore empties the store, removes the branding file and drops the instance before each
 * test and each table row. Tests that save look at the result through a separate QSettings object
 * or the raw bytes, and some then reset and load again.
 */
#include "app/GlobalSettings.h"
#include "app/LanguageLocale.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestSettings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir appDir; // stands in for the executable's folder (branding file)

    // Lets QSettings work out the path from the organisation and application names. Each call
    // builds a QSettings object, so it must not be used while the store is a FIFO.
    static QString storeFile() { return QSettings(QStringLiteral("Orvalin"), QStringLiteral("Settings")).fileName(); }

    // Clears three places: the store file, the copies set aside by earlier tests, and whatever
    // QSettings may still hold in memory for that file, which deleting the file does not empty by
    // itself.
    static void clearStore()
    {
        // Removed rather than cleared: a store that cannot be parsed is never written.
        QFile::remove(storeFile());
        const QFileInfo file(storeFile());
        // QDir::System is needed because a FIFO is listed only with that filter, and
        // storeThatIsNoFileIsSetAside() leaves one behind under this name. Left in place, it would
        // break later checks that no ".damaged" copy exists. entryList() gives bare names, hence
        // the folder put in front.
        for (const QString& kept :
             QDir(file.absolutePath())
                 .entryList({file.fileName() + QStringLiteral(".damaged*")}, QDir::AllEntries | QDir::System))
            QFile::remove(file.absolutePath() + QLatin1Char('/') + kept);
        QSettings store(QStringLiteral("Orvalin"), QStringLiteral("Settings"));
        store.clear();
        store.sync();
    }

    // Maps the table's text to a member, so that one table can test fields of different types. A
    // name not listed here gives an invalid QVariant, which fails the row's comparison.
    static QVariant fieldValue(const GlobalSettings& s, const QString& name)
    {
        if (name == QLatin1String("magnification"))
            return s.systemMagnification;
        if (name == QLatin1String("videoSize"))
            return s.videoSize;
        if (name == QLatin1String("stillSize"))
            return s.stillSize;
        if (name == QLatin1String("crossing"))
            return s.showCrossing;
        if (name == QLatin1String("dateTime"))
            return s.showDateTime;
        if (name == QLatin1String("deviceType"))
            return s.lastDeviceType;
        if (name == QLatin1String("language"))
            return s.language;
        return QVariant();
    }

private slots:
    void initTestCase()
    {
        TestSupport::useProgramIdentity();
        QVERIFY(appDir.isValid());
        // Must come before the first instance(), since the branding file is looked for in this
        // folder during loading.
        GlobalSettings::setApplicationDir(appDir.path());
    }

    // Qt runs this before every test and every table row. Without the reset, instance() would hand
    // out values loaded for the row before, and the file just written would not be read.
    void init()
    {
        clearStore();
        QFile::remove(appDir.filePath(QStringLiteral("settings.ini")));
        GlobalSettings::resetInstance();
    }

    void firstRunGivesDefaultsAndMakesNoFolders()
    {
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Folders left by an earlier run would make the checks below fail for the wrong reason.
        QDir(docs + QStringLiteral("/Tessaro_Video")).removeRecursively();
        QDir(docs + QStringLiteral("/Tessaro_Photo")).removeRecursively();

        const GlobalSettings* s = GlobalSettings::instance();
        // Confirms that the file the tests write is the one the class reads; the other store tests
        // rest on this.
        QCOMPARE(s->storePath(), storeFile());
        QCOMPARE(s->videoDir, docs + QStringLiteral("/Tessaro_Video"));
        QCOMPARE(s->photoDir, docs + QStringLiteral("/Tessaro_Photo"));
        // A folder is made when the first photo or video goes into it, not at start.
        QVERIFY(!QFileInfo::exists(s->videoDir));
        QVERIFY(!QFileInfo::exists(s->photoDir));
        QCOMPARE(s->systemMagnification, 0.0f);
        QCOMPARE(s->showCrossing, true);
        QCOMPARE(s->language, QStringLiteral("en_US"));
        QCOMPARE(s->videoSize, QSize(320, 240));
        // Unlike the video size, 0 x 0 is a proper value here, and the table below expects no
        // problem to be told for it.
        QCOMPARE(s->stillSize, QSize(0, 0));
        QCOMPARE(s->showDateTime, false);
        QCOMPARE(s->lastDeviceType, 0);
        QCOMPARE(s->iconFile, QStringLiteral("mainicon.png"));
        QVERIFY(s->appName.isEmpty() && s->copyright.isEmpty() && s->version.isEmpty());
    }

    // Each value differs from its default, so one that was not saved or not loaded shows up as the
    // default after the reset.
    void roundTripKeepsAllNineValues()
    {
        GlobalSettings* s = GlobalSettings::instance();
        s->videoDir = QStringLiteral("/tmp/v");
        s->photoDir = QStringLiteral("/tmp/p");
        s->systemMagnification = 12.5f;
        s->showCrossing = false;
        s->language = QStringLiteral("Language_German");
        s->videoSize = QSize(1600, 1200);
        s->stillSize = QSize(7, 9);
        s->showDateTime = true;
        s->lastDeviceType = 6;
        s->saveSettings();

        // The store really holds the keys, including the historical "Directorys" group.
        QSettings store(QStringLiteral("Orvalin"), QStringLiteral("Settings"));
        // One key per value set above: a missing or an extra key changes the count.
        QCOMPARE(store.allKeys().size(), 9);
        QCOMPARE(store.value(QStringLiteral("Directorys/Video")).toString(), QStringLiteral("/tmp/v"));

        // Forces a real load from the file. The pointer is fetched again because the old one
        // belongs to the instance just dropped.
        GlobalSettings::resetInstance();
        s = GlobalSettings::instance();
        QCOMPARE(s->videoDir, QStringLiteral("/tmp/v"));
        QCOMPARE(s->photoDir, QStringLiteral("/tmp/p"));
        QCOMPARE(s->systemMagnification, 12.5f);
        QCOMPARE(s->showCrossing, false);
        QCOMPARE(s->language, QStringLiteral("Language_German"));
        QCOMPARE(s->videoSize, QSize(1600, 1200));
        QCOMPARE(s->stillSize, QSize(7, 9));
        QCOMPARE(s->showDateTime, true);
        QCOMPARE(s->lastDeviceType, 6);
    }

    void nonNumericMagnificationLoadsAsUncalibrated()
    {
        {
            // The inner scope matters: the QSettings destructor writes pending changes, so the
            // text is in the file before instance() reads it.
            QSettings store(QStringLiteral("Orvalin"), QStringLiteral("Settings"));
            store.setValue(QStringLiteral("SystemMagnification"), QStringLiteral("abc"));
        }
        QCOMPARE(GlobalSettings::instance()->systemMagnification, 0.0f);
    }

    void valuesOutOfRangeGetTheirDefaults_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        // Whether takeProblem() must report the store as unreadable. A default used in place of a
        // bad value is told; a value accepted as it stands is not.
        QTest::addColumn<bool>("told");

        QTest::newRow("magnification-negative")
            << QByteArray("SystemMagnification=-40") << "magnification" << QVariant(0.0f) << true;
        // 1e38 still fits a float, whose largest value is about 3.4e38, so only a limit on the
        // magnification itself catches it, not a failed conversion.
        QTest::newRow("magnification-1e38")
            << QByteArray("SystemMagnification=1e38") << "magnification" << QVariant(0.0f) << true;
        // NaN compares false with everything, so a check of the form "below minimum or above
        // maximum" would let it through.
        QTest::newRow("magnification-nan")
            << QByteArray("SystemMagnification=nan") << "magnification" << QVariant(0.0f) << true;
        QTest::newRow("magnification-inf")
            << QByteArray("SystemMagnification=inf") << "magnification" << QVariant(0.0f) << true;
        QTest::newRow("magnification-in-range")
            << QByteArray("SystemMagnification=250.5") << "magnification" << QVariant(250.5f) << false;
        QTest::newRow("video-size-negative")
            << QByteArray("VideoSize=@Size(-640 -480)") << "videoSize" << QVariant(QSize(320, 240)) << true;
        QTest::newRow("video-size-empty")
            << QByteArray("VideoSize=@Size(0 0)") << "videoSize" << QVariant(QSize(320, 240)) << true;
        // The sides multiply to 2,000,000,000,000 pixels, far beyond a 32-bit int, so a limit on
        // the area would have to be worked out in a wider type.
        QTest::newRow("video-size-huge") << QByteArray("VideoSize=@Size(2000000 1000000)") << "videoSize"
                                         << QVariant(QSize(320, 240)) << true;
        QTest::newRow("video-size-text") << QByteArray("VideoSize=large") << "videoSize" << QVariant(QSize(320, 240))
                                         << true;
        QTest::newRow("video-size-in-range")
            << QByteArray("VideoSize=@Size(1600 1200)") << "videoSize" << QVariant(QSize(1600, 1200)) << false;
        // One negative side is enough to refuse the size, even with the other in range.
        QTest::newRow("still-size-negative")
            << QByteArray("StillSize=@Size(-1 5)") << "stillSize" << QVariant(QSize(0, 0)) << true;
        QTest::newRow("still-size-none") << QByteArray("StillSize=@Size(0 0)") << "stillSize" << QVariant(QSize(0, 0))
                                         << false;
        QTest::newRow("crossing-not-a-flag")
            << QByteArray("ShowCrossing=perhaps") << "crossing" << QVariant(true) << true;
        // The number form counts as a flag. The default is false, so getting true shows that the
        // value was read.
        QTest::newRow("date-time-number-flag")
            << QByteArray("ShowDateTimeString=1") << "dateTime" << QVariant(true) << false;
        QTest::newRow("device-type-text") << QByteArray("LastDeviceType=six") << "deviceType" << QVariant(0) << true;
        QTest::newRow("language-empty") << QByteArray("Language=") << "language" << QVariant("en_US") << true;
    }

    void valuesOutOfRangeGetTheirDefaults()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        QFETCH(bool, told);
        // Written as raw text, not through QSettings, so that the loader meets exactly this line.
        // Keys outside a named group belong under [General].
        QVERIFY(TestSupport::writeFile(storeFile(), "[General]\n" + line + "\n"));
        GlobalSettings* s = GlobalSettings::instance();
        QCOMPARE(fieldValue(*s, field), expected);
        QCOMPARE(s->takeProblem(), told ? GlobalSettings::Problem::Unreadable : GlobalSettings::Problem::None);
        // The first call handed the problem over and cleared it, so that it is told only once.
        QCOMPARE(s->takeProblem(), GlobalSettings::Problem::None);
    }

    void unreadableStoreIsKeptUntilASettingChanges_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("parsed"); // whether what it holds may be read at all
        // Not a settings file at all (the beginning of a JPEG, then noise).
        QByteArray garbage("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01[\x02=\n");
        // Repeatable noise: i = 0, 1, 2, 3 gives 11, 84, 157, 230, and i = 4 gives 303, cut to 47.
        // As 73 is odd, each run of 256 steps yields every byte value once, control characters and
        // zero included.
        for (int i = 0; i < 512; ++i)
            garbage.append(char((i * 73 + 11) & 0xff));
        QTest::newRow("noise") << garbage << true;
        // Mixes a bad value, good ones and a key the class does not know, to show below that a
        // save changes only what was altered and leaves the other lines.
        QTest::newRow("bad values and a key of another program")
            << QByteArray("[General]\nSystemMagnification=banana\nShowCrossing=false\nLanguage=Klingon\n"
                          "Other=keep me\nVideoSize=@Size(640 480)\n")
            << true;
        // Serialised types QSettings would build: a bitmap needs a display, and other types
        // allocate whatever size they name.
        QTest::newRow("serialised bitmap")
            << QByteArray("[General]\nShowCrossing=false\nVideoSize=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\aQBitmap\\0)\n")
            << false;
        // \x40 is the escaped "@", so the marker appears only after unescaping, and here in the
        // second item of a list. A plain search of the raw text for "@Variant" would miss it.
        QTest::newRow("escaped serialised list")
            << QByteArray("[General]\nLanguage=de, \\x40Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff)\n") << false;
        // A second notation for serialised values besides @Variant, so looking for that one alone
        // is not enough.
        QTest::newRow("date and time") << QByteArray("[General]\nCamera=@DateTime(\\0\\0\\0\\x10\\0)\n") << false;
    }

    // Goes through three stages: a save without a change leaves the file byte for byte, the first
    // real change moves the original to ".damaged" and writes a new store, and a later change
    // leaves that copy alone.
    void unreadableStoreIsKeptUntilASettingChanges()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, parsed);
        QVERIFY(TestSupport::writeFile(storeFile(), bytes));
        const QString kept = storeFile() + QStringLiteral(".damaged");

        GlobalSettings* s = GlobalSettings::instance();
        QCOMPARE(s->takeProblem(), GlobalSettings::Problem::Unreadable);
        QCOMPARE(s->systemMagnification, 0.0f);
        // What start-up settles by itself (no translation for the language read) is no change.
        s->language = QStringLiteral("None");
        // Makes the present values the ones later saves compare with, so the language set just
        // above does not count as a change.
        s->acceptAsRead();
        // Having nothing to write counts as success: true comes back, the bytes stay and no copy
        // is made.
        QVERIFY(s->saveSettings());
        QCOMPARE(TestSupport::readFile(storeFile()), bytes);
        QVERIFY(!QFileInfo::exists(kept));

        // The first real change. The original has to be kept before the store is rewritten, or its
        // content would be lost.
        s->setSystemMagnification(40.0f);
        QVERIFY(s->saveSettings());
        QCOMPARE(TestSupport::readFile(kept), bytes);
        // By now the store is a readable file of the program's own; keeping it again would replace
        // the user's original with it.
        s->showDateTime = true;
        QVERIFY(s->saveSettings());
        QCOMPARE(TestSupport::readFile(kept), bytes); // kept once, as it was
        {
            QSettings store(QStringLiteral("Orvalin"), QStringLiteral("Settings"));
            QCOMPARE(store.value(QStringLiteral("SystemMagnification")).toFloat(), 40.0f);
            QCOMPARE(store.value(QStringLiteral("ShowDateTimeString")).toBool(), true);
            // Nothing the user left alone is written: not the defaults used in place of
            // what could not be read, nor the language settled at start.
            QVERIFY(!store.contains(QStringLiteral("VideoSize"))
                    || store.value(QStringLiteral("VideoSize")) != QSize(320, 240));
            QVERIFY(store.value(QStringLiteral("Language")).toString() != QStringLiteral("None"));
            // Only the row with the foreign key passes both conditions: the noise counts as parsed
            // but does not begin with [General], and the serialised rows are not parsed.
            if (parsed && bytes.startsWith("[General]")) {
                QCOMPARE(store.value(QStringLiteral("Other")).toString(), QStringLiteral("keep me"));
                // The stored text survives although the member holds "None" by now, because only
                // values changed since acceptAsRead() are written.
                QCOMPARE(store.value(QStringLiteral("Language")).toString(), QStringLiteral("Klingon"));
                QCOMPARE(store.value(QStringLiteral("ShowCrossing")).toString(), QStringLiteral("false"));
            }
            // Nothing is carried over from a store that may not be read, so it holds just the two
            // values changed above, SystemMagnification and ShowDateTimeString.
            if (!parsed)
                QCOMPARE(store.allKeys().size(), 2);
        }
        // Loading again proves that the rewritten store can be read and that both changes are in
        // it.
        GlobalSettings::resetInstance();
        s = GlobalSettings::instance();
        QCOMPARE(s->systemMagnification, 40.0f);
        QCOMPARE(s->showDateTime, true);
    }

    void storeThatIsNoFileIsSetAside()
    {
        // Named once: asking QSettings for it would open the FIFO.
        const QString path = storeFile();
        // Making a FIFO does not create missing folders, and none may exist yet.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QVERIFY(TestSupport::makeFifo(path));
        GlobalSettings* s = nullptr;
        GlobalSettings::Problem problem = GlobalSettings::Problem::None;
        QString aside;
        // The first instance() has to run inside the guarded call, as loading is the step that
        // could block on the FIFO. The results leave through the captured references.
        QVERIFY(TestSupport::returnsWithoutWaitingOn({path}, [&] {
            s = GlobalSettings::instance();
            problem = s->takeProblem();
            aside = s->setAsideStorePath();
        }));
        QCOMPARE(problem, GlobalSettings::Problem::NotAFile);
        QCOMPARE(aside, path + QStringLiteral(".damaged"));
        // Still a FIFO under the new name, so it was moved as it is and not copied by reading it.
        QVERIFY(TestSupport::isFifo(aside));
        QCOMPARE(s->videoSize, QSize(320, 240));
        s->showDateTime = true;
        QVERIFY(s->saveSettings());
        // Setting the FIFO aside freed the path, so the save can create a regular file there.
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(QSettings(QStringLiteral("Orvalin"), QStringLiteral("Settings")).value("ShowDateTimeString").toBool(),
                 true);
    }

    void branding_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("appName");
        QTest::addColumn<QString>("copyright");
        QTest::addColumn<QString>("iconFile");
        QTest::addColumn<QString>("version");

        // A null QByteArray, as opposed to an empty one, tells branding() to write no file at all.
        QTest::newRow("no-file") << QByteArray() << QString() << QString() << "mainicon.png" << QString();
        QTest::newRow("both-copyright-lines") << QByteArray(
            "[settings]\nAppname=Lab Scope\nCopyright=A Corp\nCopyright2=B Ltd\nIcon=x.png\nVersion=9.1\n")
                                              << "Lab Scope"
                                              << "A Corp,B Ltd"
                                              << "x.png"
                                              << "9.1";
        QTest::newRow("empty-second-line-no-comma")
            << QByteArray("[settings]\nAppname=Lab Scope\nCopyright=A Corp\nCopyright2=\nIcon=x.png\n") << "Lab Scope"
            << "A Corp"
            << "x.png" << QString();
        QTest::newRow("appname-missing-ignores-file")
            << QByteArray("[settings]\nCopyright=A Corp\nIcon=x.png\nVersion=2\n") << QString() << QString()
            << "mainicon.png" << QString();
        // Once the file is accepted, a missing Icon gives an empty name. The default icon applies
        // only when the file is absent or ignored.
        QTest::newRow("icon-missing-leaves-it-empty")
            << QByteArray("[settings]\nAppname=Lab Scope\n") << "Lab Scope" << QString() << QString() << QString();
    }

    void branding()
    {
        QFETCH(QByteArray, ini);
        if (!ini.isNull())
            QVERIFY(TestSupport::writeFile(appDir.filePath(QStringLiteral("settings.ini")), ini));
        const GlobalSettings* s = GlobalSettings::instance();
        // QTEST compares with the table column of that name directly, so the expected values need
        // no QFETCH.
        QTEST(s->appName, "appName");
        QTEST(s->copyright, "copyright");
        QTEST(s->iconFile, "iconFile");
        QTEST(s->version, "version");
    }

    // QFileDialog::getExistingDirectory returns an empty string when the user cancels, so an empty
    // choice must leave the folder alone. A path that is not empty is taken as given.
    void emptyFolderChoiceKeepsTheFolder()
    {
        GlobalSettings* s = GlobalSettings::instance();
        const QString photo = s->photoDir;
        const QString video = s->videoDir;
        s->setPhotoDir(QString());
        s->setVideoDir(QString());
        QCOMPARE(s->photoDir, photo);
        QCOMPARE(s->videoDir, video);
        s->setPhotoDir(QStringLiteral("/x/y"));
        QCOMPARE(s->photoDir, QStringLiteral("/x/y"));
    }

    // The file name is joined straight to the folder's name: with /c/App as the config folder the
    // path is /c/AppPenStyle.dat, beside the folder and not in it. Adding a separator would point
    // to another file.
    void penStylePathHasNoSeparatorBeforeFileName()
    {
        const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QCOMPARE(GlobalSettings::instance()->penStylePath, config + QStringLiteral("PenStyle.dat"));
        // If the folder ended in a slash, the comparison above could not show that the separator
        // is absent.
        QVERIFY(!config.endsWith(QLatin1Char('/')));
        QVERIFY(QFileInfo(config).isDir());
    }

    // Covers the three forms a language value can take: a menu key in any letter case, a locale
    // name, and "None".
    void localeOfTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::newRow("menu-key") << "Language_German"
                                  << "de_DE";
        // The start-up keeps the stored key's letter case until the menu matches it.
        QTest::newRow("key-in-another-case") << "LANGUAGE_GERMAN"
                                             << "de_DE";
        QTest::newRow("asian-key") << "Language_Japanese"
                                   << "ja_JP";
        // A translation found under the system locale's name.
        QTest::newRow("locale-name") << "fr_FR"
                                     << "fr_FR";
        // No translation: the English source texts.
        QTest::newRow("none") << "None"
                              << "en_US";
    }

    void localeOfTheLanguage()
    {
        QFETCH(QString, language);
        QTEST(languageLocale(language).name(), "locale");
    }
};

// No GUI application exists here, and Qt ends a program that builds a pixmap without one, so the
// serialised bitmap row would not survive QSettings building its value.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
