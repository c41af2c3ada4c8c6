/*
 * Checks that keyboard shortcuts work from where the user types and that tool tips name them. One
 * test opens either the main window or the player for each data row, sends the real key sequence
 * to the focused widget and counts how often the action fires, then looks for the key in a tool
 * tip. The other walks the tool buttons of both windows and requires a tip on each.
 */
#include "IsolatedWindow.h"
#include "player/Player.h"
#include "TestSupport.h"
#include "WindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {
// An action by object name, or by its text where it has none.
QAction* findAction(QWidget* window, const QString& name)
{
    // The object name is tried first, so an action's visible text matters only when no action has
    // that name.
    if (auto* named = window->findChild<QAction*>(name))
        return named;
    for (QAction* action : window->findChildren<QAction*>())
        if (action->text() == name)
            return action;
    return nullptr;
}
} // namespace

class TestShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::useProgramIdentity();
        // Replaces the player's service warning with a function that does nothing, set before any
        // test creates a Player.
        Player::setServiceWarning([](QWidget*, const QString&, const QString&) {});
    }

    void keysReachTheirCommands_data()
    {
        QTest::addColumn<bool>("inPlayer");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("keys");
        // Where the key must be named for the user: an action's own tip, a button, or nowhere.
        QTest::addColumn<QString>("tipOf");

        QTest::newRow("main-photo") << false << "actionPhoto"
                                    << "Space"
                                    << "actionPhoto";
        QTest::newRow("main-record") << false << "actionVideo"
                                     << "Ctrl+R"
                                     << "actionVideo";
        QTest::newRow("main-full-screen") << false << "actionFullscreen_mode"
                                          << "F11"
                                          << "actionFullscreen_mode";
        QTest::newRow("main-import") << false << "Import"
                                     << "Ctrl+I"
                                     << "Import";
        QTest::newRow("main-quit") << false << "actionExit"
                                   << "Ctrl+Q"
                                   << "actionExit";
        // The tip is expected on a tool button here, not on the action that owns the key.
        QTest::newRow("player-play-pause") << true << "playPauseAction"
                                           << "Space"
                                           << "playButton";
        // An empty last column skips the tool tip check; the key itself is still tested.
        QTest::newRow("player-back") << true << "stepBackAction"
                                     << "Left"
                                     << "";
        QTest::newRow("player-forward") << true << "stepForwardAction"
                                        << "Right"
                                        << "";
    }

    void keysReachTheirCommands()
    {
        QFETCH(bool, inPlayer);
        QFETCH(QString, action);
        QFETCH(QString, keys);
        QFETCH(QString, tipOf);
        // Runs before the window is built, so that one row's settings can't reach the next.
        WindowFixture::resetStore();
        auto dialogs = std::make_shared<ScriptedDialogs>();
        std::unique_ptr<QWidget> window;
        if (inPlayer) {
            window = std::make_unique<Player>(nullptr, QString());
        } else {
            MainWindowEnvironment env = isolatedEnvironment();
            env.dialogs = dialogs;
            window = std::make_unique<MainWindow>(nullptr, env);
        }
        window->show();
        QApplication::setActiveWindow(window.get());
        // Qt matches shortcuts against the active window, so a key sent earlier might trigger
        // nothing.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        QAction* command = findAction(window.get(), action);
        QVERIFY(command);
        // Parsed as portable text, so "Ctrl+R" means the same on each platform. The tip is
        // searched for the native spelling instead, because that is what the user reads.
        const QKeySequence sequence(keys, QKeySequence::PortableText);
        QCOMPARE(command->shortcut(), sequence);
        QSignalSpy triggered(command, &QAction::triggered);
        // Sent where the user's keys go: a focused field would take them first.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keySequence(focus, sequence);
        // Exactly one: a focused widget that swallows the key gives 0, and so does a second
        // enabled action with the same shortcut, since Qt then reports an ambiguity instead of
        // triggering.
        QCOMPARE(triggered.count(), 1);

        if (!tipOf.isEmpty()) {
            QObject* holder = findAction(window.get(), tipOf);
            if (!holder)
                holder = window->findChild<QToolButton*>(tipOf);
            QVERIFY(holder);
            // The holder may be an action or a button, which share only QObject, so the tip is
            // read through the property system.
            QVERIFY2(holder->property("toolTip").toString().contains(sequence.toString(QKeySequence::NativeText)),
                     qPrintable(holder->property("toolTip").toString()));
        }
    }

    void everyToolButtonExplainsItself()
    {
        WindowFixture::resetStore();
        MainWindow main(nullptr, isolatedEnvironment());
        Player player(nullptr, QString());
        QList<QToolButton*> buttons =
            main.findChild<QToolBar*>(QStringLiteral("mainToolBar"))->findChildren<QToolButton*>();
        buttons += player.findChild<QWidget*>(QStringLiteral("controls"))->findChildren<QToolButton*>();
        // Keeps the loop from passing with few or no buttons found.
        QVERIFY(buttons.size() >= 10);
        // The skipped name belongs to the button Qt itself adds for toolbar items that don't fit.
        for (QToolButton* button : buttons)
            if (button->objectName() != QLatin1String("qt_toolbar_ext_button"))
                QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName() + button->text()));
    }
};

QTEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
