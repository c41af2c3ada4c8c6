#include "app/StartUp.h"

#include "pipeline/FileCamera.h"
#include "app/PictureGate.h"
#include "app/GlobalSettings.h"
#include "mainwindow/MainWindow.h"
#include "app/SingleInstance.h"
#include "app/TerminationSignals.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QLocale>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <utility>

namespace StartUp {

void prepareToolkit()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kestrova, live view, photos and videos of a USB microscope."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption source(QStringLiteral("source"),
                                    QStringLiteral("Use a video file (looped) or a picture as the camera, "
                                                   "to try the program without a microscope."),
                                    QStringLiteral("FILE"));
    parser.addOption(source);
    const QCommandLineOption focusStack(
        QStringLiteral("focus-stack"),
        QStringLiteral("Combine the photos IN... of one scene, taken at different focus settings, into one "
                       "picture OUT that is sharp throughout. Runs without a window."),
        QStringLiteral("OUT"));
    parser.addOption(focusStack);
    const QCommandLineOption stitch(QStringLiteral("stitch"),
                                    QStringLiteral("Stitch the overlapping photos IN... of a slide into one "
                                                   "picture OUT. Runs without a window."),
                                    QStringLiteral("OUT"));
    parser.addOption(stitch);
    const QCommandLineOption uncropped(QStringLiteral("uncropped"),
                                       QStringLiteral("With --stitch: keep the whole area the photos cover, "
                                                      "instead of cropping to the largest full rectangle."));
    parser.addOption(uncropped);
    parser.addPositionalArgument(QStringLiteral("IN"), QStringLiteral("With --focus-stack or --stitch: the photos."),
                                 QStringLiteral("[IN...]"));

    CommandLine result;
    if (!parser.parse(arguments)) {
        result.exitStatus = 2;
        result.error = parser.errorText() + QLatin1Char('\n');
        return result;
    }
    auto refuse = [&result](const QString& error) {
        result.exitStatus = 2;
        result.error = error + QLatin1Char('\n');
        return result;
    };
    const bool batch = parser.isSet(focusStack) || parser.isSet(stitch);
    if (parser.isSet(help)) {
        result.exitStatus = 0;
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(focusStack) && parser.isSet(stitch))
        return refuse(QStringLiteral("kestrova: --focus-stack and --stitch cannot be combined."));
    if (parser.isSet(uncropped) && !parser.isSet(stitch))
        return refuse(QStringLiteral("kestrova: --uncropped goes with --stitch only."));
    if (batch && parser.isSet(source))
        return refuse(QStringLiteral("kestrova: --source cannot be combined with --focus-stack or --stitch."));
    if (batch) {
        const bool stacking = parser.isSet(focusStack);
        if (parser.positionalArguments().isEmpty())
            return refuse(QStringLiteral("kestrova: name the photos to %1 after the output file.")
                              .arg(stacking ? QStringLiteral("stack") : QStringLiteral("stitch")));
        result.batch = true;
        result.job.kind = stacking ? Composite::Kind::FocusStack : Composite::Kind::Stitch;
        result.job.output = parser.value(stacking ? focusStack : stitch);
        result.job.inputs = parser.positionalArguments();
        result.job.crop = !parser.isSet(uncropped);
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.exitStatus = 2;
        result.error = QStringLiteral("Unexpected argument: %1\n").arg(parser.positionalArguments().constFirst());
        return result;
    }
    if (parser.isSet(version)) {
        result.exitStatus = 0;
        result.output = QStringLiteral("kestrova %1\n").arg(QStringLiteral(KESTROVA_VERSION));
        return result;
    }
    if (parser.isSet(source)) {
        const QString path = parser.value(source);
        // Checked before anything opens it: a FIFO would block here for ever, and a picture
        // bomb would be decoded only to be refused. A picture that passes is decoded once,
        // by the window's camera.
        const PictureGate::Verdict picture = PictureGate::inspect(path);
        if (picture.refusal != PictureGate::Refusal::None && picture.refusal != PictureGate::Refusal::Missing
            && picture.refusal != PictureGate::Refusal::NotAPicture)
            return refuse(QStringLiteral("kestrova: ") + picture.message);
        if (picture.accepted()) {
            result.source = path;
            return result;
        }
        FileCamera probe(QFile::encodeName(path).toStdString());
        if (!probe.open(0)) {
            result.exitStatus = 2;
            result.error = QStringLiteral("kestrova: cannot open \"%1\" as a video or a picture.\n").arg(path);
            return result;
        }
        result.source = path;
    }
    return result;
}

int runBatch(const Composite::JobRequest& job, FILE* err)
{
    auto say = [err](const QString& line) {
        std::fputs((QStringLiteral("kestrova: ") + line + QLatin1Char('\n')).toLocal8Bit().constData(), err);
        std::fflush(err);
    };
    QString lastStage;
    Composite::Feedback feedback;
    // One line per stage, so a log or a script can follow it.
    feedback.progress = [&](double fraction, const QString& stage) {
        if (stage == lastStage)
            return;
        lastStage = stage;
        say(QStringLiteral("%1 % %2").arg(qRound(fraction * 100), 3).arg(stage));
    };
    const Composite::JobResult result = Composite::runJob(job, feedback);
    for (const QString& note : result.notes)
        say(note);
    switch (result.outcome) {
    case Composite::Outcome::Done:
        say(QStringLiteral("wrote %1").arg(QDir::toNativeSeparators(job.output)));
        return 0;
    case Composite::Outcome::BadInput:
        say(result.message);
        return 2;
    case Composite::Outcome::CannotCombine:
    case Composite::Outcome::Cancelled:
        break;
    }
    say(result.message);
    return 1;
}

void configureApplication(QApplication& app)
{
    QFont font(QStringLiteral("Arial"), 12, QFont::Normal, false);
    app.setFont(font);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvalin"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("Orvalin"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvalin"));
}

bool installTranslation(QTranslator* translator)
{
    GlobalSettings* settings = GlobalSettings::instance();
    QString language = settings->language;
    const QString systemLocale = QLocale::system().name();
    const QString dir = GlobalSettings::applicationDir() + QStringLiteral("/");
    bool loaded = translator->load(dir + language);
    if (!loaded) {
        language = systemLocale;
        loaded = translator->load(dir + language);
    }
    if (!loaded)
        return false;
    QCoreApplication::installTranslator(translator);
    settings->language = language;
    return true;
}

std::unique_ptr<MainWindow> showMainWindow(bool translationLoaded, QTranslator* translator, const QString& source)
{
    MainWindowEnvironment environment;
    environment.source = source;
    auto window = std::make_unique<MainWindow>(nullptr, std::move(environment));
    window->setLanguage(translationLoaded, translator);
    GlobalSettings::instance()->acceptAsRead();
    window->show();
    return window;
}

void showMainWindowAfter(int minimumMs, bool translationLoaded, QTranslator* translator, const QString& source,
                         std::function<void(std::unique_ptr<MainWindow>)> shown)
{
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        // A timer may fire a little early; go round until the time has really passed.
        const qint64 left = minimumMs - clock.elapsed();
        if (left > 0) {
            timer->start(static_cast<int>(left));
            return;
        }
        timer->deleteLater();
        shown(showMainWindow(translationLoaded, translator, source));
    });
    timer->start(minimumMs);
}

namespace {
// -1: this start goes on to open the window; otherwise it ends with that status, the reason
// said on `err`.
int claimTheSession(SingleInstance& instance, FILE* err)
{
    auto say = [err](const QString& line) {
        std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), err);
        std::fflush(err);
    };
    // Generous: the running window may be busy for a moment (a picture being saved).
    constexpr int kAnswer_ms = 10000;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    switch (instance.claim(folder, QCoreApplication::applicationName(), kAnswer_ms)) {
    case SingleInstance::Claim::First:
        if (!instance.listen())
            say(QStringLiteral("kestrova: another start cannot reach this one at %1 (%2).")
                    .arg(instance.serverName(), instance.listenError()));
        return -1;
    case SingleInstance::Claim::Raised:
        say(QStringLiteral("Kestrova is already running; its window was raised."));
        return 0;
    case SingleInstance::Claim::NoAnswer:
        say(QStringLiteral("Kestrova is already running but does not answer (it holds %1). If it has stopped "
                           "responding, end it, then start Kestrova again.")
                .arg(instance.lockPath()));
        return 3;
    case SingleInstance::Claim::Unguarded:
        break;
    }
    say(QStringLiteral("kestrova: no lock can be kept in the session's runtime folder %1; a second start "
                       "would not be noticed.")
            .arg(folder.isEmpty() ? QStringLiteral("(none usable)") : folder));
    return -1;
}

void raiseWindow(QWidget* window)
{
    // Brought back from the task bar, but a maximised window stays maximised.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}
} // namespace

int run(int argc, char** argv)
{
    CommandLine commandLine;
    {
        // A core application only: help, version and a bad path are answered before any
        // window system is reached, so they also work without a display.
        QCoreApplication parsing(argc, argv);
        parsing.setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
        commandLine = parseCommandLine(QCoreApplication::arguments());
        // Batch work needs no window system: it runs here, on the core application.
        if (commandLine.batch)
            return runBatch(commandLine.job, stderr);
    }
    if (commandLine.exitStatus >= 0) {
        std::fputs(commandLine.output.toLocal8Bit().constData(), stdout);
        std::fputs(commandLine.error.toLocal8Bit().constData(), stderr);
        return commandLine.exitStatus;
    }
    prepareToolkit();
    // Made before the application object and so gone after it: the lock is held until the
    // last background job has ended.
    SingleInstance instance;
    QApplication app(argc, argv);
    configureApplication(app);
    // Before the settings, the catalogs or the calibrations are read: one window per session.
    const int claimed = claimTheSession(instance, stderr);
    if (claimed >= 0)
        return claimed;
    GlobalSettings::instance();
    auto* translator = new QTranslator(&app);
    const bool loaded = installTranslation(translator);
    std::unique_ptr<MainWindow> window;
    // Told to stop by the system (shutdown, logout, Ctrl+C): end as Quit does, without the
    // questions nobody is there to answer, so photos, recordings, settings and the library's
    // catalogs are all written. A second signal meanwhile changes nothing. Before the window
    // is there, nothing is open yet.
    auto termination = std::make_unique<TerminationSignals>();
    bool ending = false;
    QObject::connect(termination.get(), &TerminationSignals::requested, &app, [&ending, &window](int) {
        if (std::exchange(ending, true))
            return;
        if (!window) {
            QCoreApplication::quit();
            return;
        }
        QObject::connect(window.get(), &MainWindow::exitSettled, window.get(), &QCoreApplication::quit);
        window->settleForExit();
    });
    // Before the window is there, it is about to show anyway.
    QObject::connect(&instance, &SingleInstance::raiseRequested, &app, [&window] {
        if (window)
            raiseWindow(window.get());
    });
    // The window shows two seconds after start; the event loop runs meanwhile.
    showMainWindowAfter(2000, loaded, translator, commandLine.source,
                        [&window, &ending](std::unique_ptr<MainWindow> shown) {
                            if (!ending)
                                window = std::move(shown);
                        });
    const int code = QApplication::exec();
    instance.stopListening();
    window.reset();
    // From here a stop signal stops at once again.
    termination.reset();
    // Background jobs still running (a focus stack cancelled as its window closed stops at
    // its next step) are waited for as the application object goes.
    return code;
}

} // namespace StartUp
