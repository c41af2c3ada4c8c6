#pragma once

#include "FakeDevices.h"
#include "app/GlobalSettings.h"
#include "library/ThumbnailCache.h"
#include "mainwindow/MainWindow.h"
#include "SyntheticCamera.h"
#include "mainwindow/UserDialogs.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

// Answers the window's dialogs without showing any, and remembers what was asked.
class ScriptedDialogs : public UserDialogs
{
public:
    QStringList messages; // "title|text" of every information, warning and about box
    QString directoryAnswer; // what the folder dialog returns
    QStringList filesAnswer; // what the file dialog returns

    void information(QWidget*, const QString& title, const QString& text) override
    {
        messages << title + QLatin1Char('|') + text;
    }
    void warning(QWidget*, const QString& title, const QString& text) override
    {
        messages << title + QLatin1Char('|') + text;
    }
    void about(QWidget*, const QString& title, const QString& text) override
    {
        messages << title + QLatin1Char('|') + text;
    }
    QString existingDirectory(QWidget*, const QString&, const QString&) override { return directoryAnswer; }
    QStringList openFileNames(QWidget*, const QString&, const QString&) override { return filesAnswer; }
};

// The processing thread stamps the date and time in red at the top left of the frame.
inline bool hasRedStamp(const QImage& image)
{
    for (int y = 0; y < 40 && y < image.height(); ++y)
        for (int x = 0; x < 220 && x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 80 && c.blue() < 80)
                return true;
        }
    return false;
}

// How long a window test waits for what it needs (a frame, a file, a list entry) before it
// fails. Waits end as soon as the event arrives; the bound only has to hold on a busy machine
// under a sanitizer.
constexpr int kTick = 30000;

// A main window wired to a fake device tree and a synthetic camera.
struct WindowFixture
{
    static constexpr quint16 kSonix = 0x0C45;

    QTemporaryDir treeDir;
    FakeDevices devices{treeDir.path()};
    std::shared_ptr<SyntheticDevice> camera;
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    std::unique_ptr<MainWindow> window;
    // A fast poll, so windows that wait for a microscope do not idle through 1.5 s ticks;
    // 0 gives the window's own.
    int pollInterval_ms = 50;

    explicit WindowFixture(std::vector<cv::Size> sizes = {cv::Size(640, 480), cv::Size(1280, 1024)})
    {
        SyntheticDevice::Options options;
        options.sizes = std::move(sizes);
        camera = std::make_shared<SyntheticDevice>(options);
    }

    ~WindowFixture()
    {
        window.reset();
        GlobalSettings::resetInstance();
    }

    // Plugs in a microscope with `productId` whose camera is /dev/video0.
    void plugMicroscope(quint16 productId = 0x6366, const QByteArray& name = "USB Microscope")
    {
        devices.addUsbDevice(QStringLiteral("1-2"), kSonix, productId, name);
        devices.addVideoNode(0, name, FakeDevices::captureCaps, QStringLiteral("1-2"));
        devices.addVideoNode(1, name, FakeDevices::metadataCaps, QStringLiteral("1-2"));
    }

    // The cable pulled: the device tree loses it and its camera stops delivering.
    void unplugMicroscope()
    {
        camera->unplug();
        devices.removeVideoNode(0);
        devices.removeVideoNode(1);
        devices.removeUsbDevice(QStringLiteral("1-2"));
    }

    // And pushed back in (the camera's controls start again from the driver's defaults).
    void replugMicroscope(quint16 productId = 0x6366)
    {
        plugMicroscope(productId);
        camera->plug();
    }

    MainWindow* open()
    {
        MainWindowEnvironment env;
        env.dialogs = dialogs;
        env.cameraFactory = std::make_shared<SyntheticCameraFactory>(camera);
        env.devices = &devices.layer();
        env.pollInterval_ms = pollInterval_ms;
        window = std::make_unique<MainWindow>(nullptr, env);
        window->show();
        return window.get();
    }

    // A window on a video or picture file instead of the microscope, as `--source path` builds it.
    MainWindow* openOnSource(const QString& path)
    {
        MainWindowEnvironment env;
        env.dialogs = dialogs;
        env.devices = &devices.layer();
        env.source = path;
        env.pollInterval_ms = pollInterval_ms;
        window = std::make_unique<MainWindow>(nullptr, env);
        window->show();
        return window.get();
    }

    template <typename T = QAction> T* find(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    QLabel* liveView() const { return find<QLabel>("frameLabel"); }

    QString statusText() const
    {
        const auto labels = window->statusBar()->findChildren<QLabel*>();
        return labels.isEmpty() ? QString() : labels.first()->text();
    }

    // The frame the live view shows (its frames are not pixmaps).
    QImage liveFrame() const { return liveView()->property("frame").value<QImage>(); }
    bool hasPicture() const { return !liveFrame().isNull(); }

    // The notice is a child of the live view while shown.
    QLabel* notice() const
    {
        for (QLabel* label : liveView()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (label->isVisible() && !label->text().isEmpty())
                return label;
        return nullptr;
    }

    // Fresh settings and an empty library: entries whose files a test removed would
    // otherwise stay listed, offline.
    static void resetStore()
    {
        QSettings(QStringLiteral("Orvalin"), QStringLiteral("Settings")).clear();
        GlobalSettings::resetInstance();
        for (const char* view : {"PhotolistView", "VideolistView"})
            QFile::remove(ThumbnailCache::dataFolder() + QStringLiteral("/%1.db").arg(QLatin1String(view)));
    }
};

// Types a magnification into the tool bar's field and applies it with Enter, as a user does.
inline void typeMagnification(const WindowFixture& f, const QString& value)
{
    auto* field = f.find<QLineEdit>("magnificationEdit");
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, value);
    QTest::keyClick(field, Qt::Key_Return);
}
