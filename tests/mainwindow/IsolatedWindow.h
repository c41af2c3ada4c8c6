#pragma once

#include "FakeDevices.h"
#include "mainwindow/MainWindow.h"

#include <QTemporaryDir>

// A main window that polls an empty device tree instead of the machine's, so a test never
// opens a real camera.
inline MainWindowEnvironment isolatedEnvironment()
{
    static QTemporaryDir folder;
    static FakeDevices nothingPlugged(folder.path());
    MainWindowEnvironment env;
    env.devices = &nothingPlugged.layer();
    return env;
}
