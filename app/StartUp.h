#pragma once

#include <memory>

class MainWindow;
class QApplication;
class QTranslator;

namespace StartUp {

// Toolkit settings that must be made before the application object exists.
void prepareToolkit();
// Font and application identity.
void configureApplication(QApplication& app);
// Loads the stored language, else the system locale's; installs it when found.
bool installTranslation(QTranslator* translator);
// Keeps the window hidden until `minimumMs` have passed, serving events meanwhile.
void waitMinimumStartTime(int minimumMs);
// Waits out the start time, then builds, prepares and shows the main window.
std::unique_ptr<MainWindow> showMainWindow(bool translationLoaded, QTranslator* translator);
// The whole start-up and event loop; returns the loop's exit code.
int run(int argc, char** argv);

} // namespace StartUp
