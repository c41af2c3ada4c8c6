#pragma once

#include "composite/CompositeJob.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <memory>

class MainWindow;
class QApplication;
class QTranslator;

namespace StartUp {

// What the command line asks for. exitStatus -1: go on, with a batch job when `batch` is set,
// else with the window; otherwise print `output` to standard output and `error` to standard
// error and end with that status.
struct CommandLine
{
    int exitStatus = -1;
    QString source; // a video or picture file to use as the camera; empty: a microscope
    QString output;
    QString error;
    bool batch = false; // --focus-stack or --stitch: combine files without a window
    Composite::JobRequest job;
};
// Reads --help, --version, --source FILE, and --focus-stack OUT IN... / --stitch OUT IN...
// [--uncropped]; a source that cannot be opened and arguments that do not go together are
// errors (status 2). Needs an application object (for the program name in the help).
CommandLine parseCommandLine(const QStringList& arguments);

// Runs a batch job, progress and the outcome on `err`: 0 done, 1 the pictures cannot be
// combined, 2 bad arguments or unreadable files. Needs a core application object only.
int runBatch(const Composite::JobRequest& job, FILE* err);

// Toolkit settings that must be made before the application object exists.
void prepareToolkit();
// Font and application identity.
void configureApplication(QApplication& app);
// Loads the stored language, else the system locale's; installs it when found.
bool installTranslation(QTranslator* translator);
// Builds, prepares and shows the main window. With a `source` the window uses that file as
// its camera.
std::unique_ptr<MainWindow> showMainWindow(bool translationLoaded, QTranslator* translator,
                                           const QString& source = QString());
// Returns at once; from the event loop, once `minimumMs` have passed, shows the main window as
// showMainWindow does and hands it to `shown`.
void showMainWindowAfter(int minimumMs, bool translationLoaded, QTranslator* translator, const QString& source,
                         std::function<void(std::unique_ptr<MainWindow>)> shown);
// The whole start-up and event loop; returns the loop's exit code.
int run(int argc, char** argv);

} // namespace StartUp
