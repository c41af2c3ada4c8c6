/*
 * Runs a real main window through choosing a language, at start-up and from the menu, and checks
 * the menu entries, the stored key and the retranslated texts. Each test starts from cleared
 * settings, an empty translation folder and a new translator. It copies in the .qm files it needs,
 * builds the window with a stored language, and then may trigger a language action. Files go in
 * before the window is built, and the GlobalSettings singleton carries the chosen key between test
 * and window.
 */
#include "app/GlobalSettings.h"
#include "mainwindow/MagLineEdit.h"
#include "IsolatedWindow.h"
#include "mainwindow/MainWindow.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSettings>
#include <QTranslator>
#include <QStandardPaths>
#include <QtTest>

class TestLanguage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> qmDir; // stands in for the executable's folder
    // Lent to the window as a raw pointer. Windows are locals of the test functions, so they are
    // gone before cleanup() and the next init() touch it.
    std::unique_ptr<QTranslator> translator;

    // Puts the named fixture files where the program looks for translations.
    void provide(const QStringList& keys)
    {
        // QFile::copy does not overwrite, so a key can be provided only once per test.
        for (const QString& key : keys)
            QVERIFY(QFile::copy(QStringLiteral(FIXTURE_QM_DIR "/") + key + QStringLiteral(".qm"),
                                qmDir->filePath(key + QStringLiteral(".qm"))));
    }

    std::unique_ptr<MainWindow> startWith(const QString& storedLanguage)
    {
        // The stored language has to be set on the new instance before the window exists, because
        // it is the start-up choice under test.
        GlobalSettings::resetInstance();
        GlobalSettings::instance()->language = storedLanguage;
        auto w = std::make_unique<MainWindow>(nullptr, isolatedEnvironment());
        w->setLanguage(false, translator.get());
        return w;
    }

    static QStringList visibleEntries(MainWindow* w)
    {
        // actions() also returns hidden entries, hence the filter. The result keeps menu order,
        // which the comparisons rely on.
        QStringList out;
        for (QAction* a : w->findChild<QMenu*>(QStringLiteral("menuLanguage"))->actions())
            if (a->isVisible())
                out << a->text();
        return out;
    }

    static QAction* action(MainWindow* w, const char* name)
    {
        return w->findChild<QAction*>(QString::fromLatin1(name));
    }

private slots:
    void initTestCase() { TestSupport::useProgramIdentity(); }

    void init()
    {
        // Runs before every test and data row, so no saved language carries over.
        QSettings(QStringLiteral("Orvalin"), QStringLiteral("Settings")).clear();
        qmDir = std::make_unique<QTemporaryDir>();
        GlobalSettings::setApplicationDir(qmDir->path());
        translator = std::make_unique<QTranslator>();
    }

    void cleanup() { QCoreApplication::removeTranslator(translator.get()); }

    void noFilesLeavesOnlyEnglish()
    {
        // German is stored but has no file: English gets checked and the stored key becomes
        // "None".
        auto w = startWith(QStringLiteral("Language_German"));
        QCOMPARE(visibleEntries(w.get()), QStringList{QStringLiteral("English")});
        QVERIFY(action(w.get(), "actionEnglish")->isChecked());
        QVERIFY(action(w.get(), "actionEnglish")->isEnabled());
        QCOMPARE(GlobalSettings::instance()->language, QStringLiteral("None"));
    }

    void storedKeyMatchesInAnyCase()
    {
        provide({QStringLiteral("Language_German"), QStringLiteral("Language_French")});
        auto w = startWith(QStringLiteral("language_german"));
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE(visibleEntries(w.get()), (QStringList{"English", "Deutsch", "French"}));
        QVERIFY(action(w.get(), "actionDeutsch")->isChecked());
        // The lower-case key was replaced by the file's own spelling.
        QCOMPARE(GlobalSettings::instance()->language, QStringLiteral("Language_German"));
        QCOMPARE(action(w.get(), "actionPhoto")->text(), QStringLiteral("Foto"));
        // The file keys must survive retranslation, or the next switch would look for the wrong file.
        QCOMPARE(action(w.get(), "actionDeutsch")->statusTip(), QStringLiteral("Language_German"));
    }

    void switchBackToEnglish_data()
    {
        // The stored key after switching depends on the English file: "Language_Eng" with it,
        // "en_US" without.
        QTest::addColumn<bool>("withEnglishFile");
        QTest::addColumn<QString>("language");
        QTest::newRow("english-file-present") << true << "Language_Eng";
        QTest::newRow("english-file-missing") << false << "en_US";
    }

    void switchBackToEnglish()
    {
        QFETCH(bool, withEnglishFile);
        provide({QStringLiteral("Language_German")});
        if (withEnglishFile)
            provide({QStringLiteral("Language_Eng")});
        auto w = startWith(QStringLiteral("Language_German"));
        auto* edit = w->findChild<MagLineEdit*>();
        // Built in English, then the start-up's language replaced the placeholder.
        QCOMPARE(edit->text(), QStringLiteral("Keine"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Kestrova Plus"));

        // trigger() calls directly connected slots before returning, so the results can be checked
        // at once.
        action(w.get(), "actionEnglish")->trigger();

        QTEST(GlobalSettings::instance()->language, "language");
        QCOMPARE(action(w.get(), "actionPhoto")->text(), QStringLiteral("Photo"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Kestrova Plus"));
        // The placeholder is the field's actual text, so switching has to rewrite "Keine" to
        // "None".
        QCOMPARE(edit->text(), QStringLiteral("None"));
    }

    void germanPlaceholderReplacedWhenSwitchingIn()
    {
        provide({QStringLiteral("Language_German")});
        // Covers the opposite direction: the window starts in English and the menu brings in
        // German.
        auto w = startWith(QStringLiteral("en_US"));
        action(w.get(), "actionDeutsch")->trigger();
        QCOMPARE(w->findChild<MagLineEdit*>()->text(), QStringLiteral("Keine"));
        QCOMPARE(GlobalSettings::instance()->language, QStringLiteral("Language_German"));
    }
};

// Supplies the application object that widgets need; the .moc include is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
