#include "app/GlobalSettings.h"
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

    static QString storeFile() { return QSettings(QStringLiteral("Orvalin"), QStringLiteral("Settings")).fileName(); }

    static void clearStore()
    {
        // Removed rather than cleared: a store that cannot be parsed is never written.
        QFile::remove(storeFile());
        QSettings store(QStringLiteral("Orvalin"), QStringLiteral("Settings"));
        store.clear();
        store.sync();
    }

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
        GlobalSettings::setApplicationDir(appDir.path());
    }

    void init()
    {
        clearStore();
        QFile::remove(appDir.filePath(QStringLiteral("settings.ini")));
        GlobalSettings::resetInstance();
    }

    void firstRunGivesDefaultsAndCreatesFolders()
    {
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir(docs + QStringLiteral("/Tessaro_Video")).removeRecursively();
        QDir(docs + QStringLiteral("/Tessaro_Photo")).removeRecursively();

        const GlobalSettings* s = GlobalSettings::instance();
        QCOMPARE(s->videoDir, docs + QStringLiteral("/Tessaro_Video"));
        QCOMPARE(s->photoDir, docs + QStringLiteral("/Tessaro_Photo"));
        QVERIFY(QFileInfo(s->videoDir).isDir());
        QVERIFY(QFileInfo(s->photoDir).isDir());
        QCOMPARE(s->systemMagnification, 0.0f);
        QCOMPARE(s->showCrossing, true);
        QCOMPARE(s->language, QStringLiteral("en_US"));
        QCOMPARE(s->videoSize, QSize(320, 240));
        QCOMPARE(s->stillSize, QSize(0, 0));
        QCOMPARE(s->showDateTime, false);
        QCOMPARE(s->lastDeviceType, 0);
        QCOMPARE(s->iconFile, QStringLiteral("mainicon.png"));
        QVERIFY(s->appName.isEmpty() && s->copyright.isEmpty() && s->version.isEmpty());
    }

    void defaultFoldersAreCreatedEvenWhenStoredFoldersPointElsewhere()
    {
        {
            QSettings store(QStringLiteral("Orvalin"), QStringLiteral("Settings"));
            store.setValue(QStringLiteral("Directorys/Photo"), QStringLiteral("/nonexistent/elsewhere"));
        }
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir(docs + QStringLiteral("/Tessaro_Photo")).removeRecursively();
        QCOMPARE(GlobalSettings::instance()->photoDir, QStringLiteral("/nonexistent/elsewhere"));
        QVERIFY(QFileInfo(docs + QStringLiteral("/Tessaro_Photo")).isDir());
        QVERIFY(!QFileInfo::exists(QStringLiteral("/nonexistent/elsewhere")));
    }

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
        QCOMPARE(store.allKeys().size(), 9);
        QCOMPARE(store.value(QStringLiteral("Directorys/Video")).toString(), QStringLiteral("/tmp/v"));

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
        QTest::addColumn<bool>("told");

        QTest::newRow("magnification-negative")
            << QByteArray("SystemMagnification=-40") << "magnification" << QVariant(0.0f) << true;
        QTest::newRow("magnification-1e38")
            << QByteArray("SystemMagnification=1e38") << "magnification" << QVariant(0.0f) << true;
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
        QTest::newRow("video-size-huge") << QByteArray("VideoSize=@Size(2000000 1000000)") << "videoSize"
                                         << QVariant(QSize(320, 240)) << true;
        QTest::newRow("video-size-text") << QByteArray("VideoSize=large") << "videoSize" << QVariant(QSize(320, 240))
                                         << true;
        QTest::newRow("video-size-in-range")
            << QByteArray("VideoSize=@Size(1600 1200)") << "videoSize" << QVariant(QSize(1600, 1200)) << false;
        QTest::newRow("still-size-negative")
            << QByteArray("StillSize=@Size(-1 5)") << "stillSize" << QVariant(QSize(0, 0)) << true;
        QTest::newRow("still-size-none") << QByteArray("StillSize=@Size(0 0)") << "stillSize" << QVariant(QSize(0, 0))
                                         << false;
        QTest::newRow("crossing-not-a-flag")
            << QByteArray("ShowCrossing=perhaps") << "crossing" << QVariant(true) << true;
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
        QVERIFY(TestSupport::writeFile(storeFile(), "[General]\n" + line + "\n"));
        GlobalSettings* s = GlobalSettings::instance();
        QCOMPARE(fieldValue(*s, field), expected);
        QCOMPARE(s->takeProblem(), told ? GlobalSettings::Problem::Unreadable : GlobalSettings::Problem::None);
        QCOMPARE(s->takeProblem(), GlobalSettings::Problem::None);
    }

    void unreadableStoreIsKeptUntilASettingChanges()
    {
        // Not a settings file at all (the beginning of a JPEG, then noise).
        QByteArray garbage("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01[\x02=\n");
        for (int i = 0; i < 512; ++i)
            garbage.append(char((i * 73 + 11) & 0xff));
        QVERIFY(TestSupport::writeFile(storeFile(), garbage));

        GlobalSettings* s = GlobalSettings::instance();
        QCOMPARE(s->takeProblem(), GlobalSettings::Problem::Unreadable);
        QCOMPARE(s->systemMagnification, 0.0f);
        QCOMPARE(s->videoSize, QSize(320, 240));
        QVERIFY(s->saveSettings());
        QCOMPARE(TestSupport::readFile(storeFile()), garbage);

        s->setSystemMagnification(40.0f);
        QVERIFY(s->saveSettings());
        QVERIFY(TestSupport::readFile(storeFile()) != garbage);
        GlobalSettings::resetInstance();
        s = GlobalSettings::instance();
        QCOMPARE(s->takeProblem(), GlobalSettings::Problem::None);
        QCOMPARE(s->systemMagnification, 40.0f);
    }

    void branding_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("appName");
        QTest::addColumn<QString>("copyright");
        QTest::addColumn<QString>("iconFile");
        QTest::addColumn<QString>("version");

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
        QTest::newRow("icon-missing-leaves-it-empty")
            << QByteArray("[settings]\nAppname=Lab Scope\n") << "Lab Scope" << QString() << QString() << QString();
    }

    void branding()
    {
        QFETCH(QByteArray, ini);
        if (!ini.isNull())
            QVERIFY(TestSupport::writeFile(appDir.filePath(QStringLiteral("settings.ini")), ini));
        const GlobalSettings* s = GlobalSettings::instance();
        QTEST(s->appName, "appName");
        QTEST(s->copyright, "copyright");
        QTEST(s->iconFile, "iconFile");
        QTEST(s->version, "version");
    }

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

    void penStylePathHasNoSeparatorBeforeFileName()
    {
        const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QCOMPARE(GlobalSettings::instance()->penStylePath, config + QStringLiteral("PenStyle.dat"));
        QVERIFY(!config.endsWith(QLatin1Char('/')));
        QVERIFY(QFileInfo(config).isDir());
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
