// The main window with a synthetic microscope, used as a user would, for a test to kill at
// any instant:
//   librarysession session SEED   takes photos, records short videos, imports pictures and
//                                 deletes entries in an order drawn from SEED, until killed;
//                                 prints "ready" once the live picture is there, then
//                                 "added PATH" once an entry is in the list,
//                                 "importing PATH" before an import that may take a name
//                                 deleted before, and "deleted PATH" once the user has seen
//                                 one go
//   librarysession list           starts as after a restart, prints "photos DIR" and
//                                 "videos DIR", then "listed PATH" for every entry of both
//                                 lists, and ends as Quit does
// Everything lives in the user's folders of the environment it is given.
#include "LibraryFixture.h"
#include "WindowFixture.h"
#include "library/MediaFiles.h"
#include "library/Photo.h"
#include "library/PhotoView.h"
#include "TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <unistd.h>

namespace {

void say(const QByteArray& line)
{
    // One write per line, so nothing waits in a buffer when the process is killed.
    const QByteArray text = line + '\n';
    [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, text.constData(), size_t(text.size()));
}

// Runs the event loop until `done` holds; false after a minute.
template <typename Done> bool waitFor(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

void pause(int ms)
{
    QElapsedTimer clock;
    clock.start();
    waitFor([&] { return clock.elapsed() >= ms; });
}

QStringList entriesOf(PhotoView* view)
{
    QStringList paths;
    for (const Photo* photo : view->photos())
        paths << photo->get_fullpath();
    return paths;
}

// Announces what a step added to `view`.
void sayAdded(PhotoView* view, const QStringList& before)
{
    for (const QString& path : entriesOf(view))
        if (!before.contains(path))
            say("added " + QFile::encodeName(path));
}

int session(quint32 seed)
{
    WindowFixture f({cv::Size(320, 240)});
    f.plugMicroscope();
    f.open();
    auto* photos = f.find<PhotoView>("PhotolistView");
    auto* videos = f.find<PhotoView>("VideolistView");
    // Deleting asks; the user says yes.
    auto script = std::make_shared<DialogScript>();
    script->answer = QMessageBox::Yes;
    photos->setDialogs(std::make_unique<FakeDialogs>(script));
    videos->setDialogs(std::make_unique<FakeDialogs>(script));
    QAction* import = nullptr;
    for (QAction* action : f.window->findChildren<QAction*>())
        if (action->text() == QStringLiteral("Import"))
            import = action;
    if (!import || !waitFor([&] { return f.hasPicture(); }))
        return 2;

    // Pictures from elsewhere, of two names, so imports also meet names already taken.
    const QString outside = QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QStringLiteral("/outside");
    QDir().mkpath(outside);
    for (const QString& name : {QStringLiteral("slide.jpg"), QStringLiteral("sample.png")}) {
        QImage picture(160, 120, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        if (!QFileInfo::exists(outside + QLatin1Char('/') + name) && !picture.save(outside + QLatin1Char('/') + name))
            return 2;
    }
    say("ready");

    QRandomGenerator random(seed);
    for (;;) {
        const int pick = int(random.bounded(100));
        if (pick < 45) {
            const QStringList before = entriesOf(photos);
            f.find("actionPhoto")->trigger();
            if (!waitFor([&] { return photos->photos().size() > before.size(); }))
                return 3;
            sayAdded(photos, before);
        } else if (pick < 60) {
            const QStringList before = entriesOf(videos);
            QAction* record = f.find("actionVideo");
            record->setChecked(true);
            pause(200 + int(random.bounded(600)));
            record->setChecked(false);
            if (!waitFor([&] { return videos->photos().size() > before.size(); }))
                return 3;
            sayAdded(videos, before);
        } else if (pick < 75) {
            const QStringList before = entriesOf(photos);
            const QString name = random.bounded(2) ? QStringLiteral("slide.jpg") : QStringLiteral("sample.png");
            f.dialogs->filesAnswer = QStringList(outside + QLatin1Char('/') + name);
            // Its name may be one deleted before: from here on it is a new entry.
            say("importing " + QFile::encodeName(MediaFiles::freeFileName(GlobalSettings::instance()->photoDir, name)));
            import->trigger();
            sayAdded(photos, before);
        } else {
            PhotoView* view = random.bounded(4) ? photos : videos;
            if (view->photos().isEmpty())
                continue;
            const int row = int(random.bounded(quint32(view->photos().size())));
            const QString path = view->photos().at(row)->get_fullpath();
            view->clearSelection();
            view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::Select);
            QTest::keyClick(view, Qt::Key_Delete);
            if (!entriesOf(view).contains(path))
                say("deleted " + QFile::encodeName(path));
        }
        pause(int(random.bounded(150)));
    }
}

int list()
{
    WindowFixture f({cv::Size(320, 240)});
    f.open();
    say("photos " + QFile::encodeName(GlobalSettings::instance()->photoDir));
    say("videos " + QFile::encodeName(GlobalSettings::instance()->videoDir));
    for (const char* name : {"PhotolistView", "VideolistView"})
        for (const QString& path : entriesOf(f.find<PhotoView>(name)))
            say("listed " + QFile::encodeName(path));
    return f.window->close() ? 0 : 4;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestSupport::useProgramIdentity();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("session"))
        return session(args.at(2).toUInt());
    if (args.size() == 2 && args.at(1) == QLatin1String("list"))
        return list();
    say("usage: librarysession session SEED | list");
    return 1;
}
