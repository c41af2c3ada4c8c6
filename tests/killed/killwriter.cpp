// A process that writes the user's files through the program's own writers, for a test to
// kill at any instant. Every file has two states, "old" and "new":
//   killwriter old ROOT   writes the old state of every file under ROOT and exits
//   killwriter new ROOT   writes the new state and exits
//   killwriter run ROOT [NAME]
//                         records ROOT/recording.mp4 and rewrites every file, new, old, new...,
//                         until it is killed; with NAME, it says "before NAME" ahead of that
//                         writer's first write and waits for a byte on its input, so the test
//                         can time a kill inside a write too short to meet by chance
// In run mode it prints "ready" before the first write, "begin NAME" / "end NAME" around
// each write and "fed N T" after handing frame N to the recorder at T ms of CLOCK_MONOTONIC.
#include "annotation/DrawingProperty.h"
#include "measurement/MeasurementResults.h"
#include "measurement/NamedCalibration.h"
#include "library/Photo.h"
#include "library/PhotoView.h"
#include "preview/PictureFile.h"
#include "app/SaveFileCommit.h"
#include "SyntheticCamera.h"
#include "TestSupport.h"
#include "pipeline/VideoRecorder.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>

#include <chrono>
#include <ctime>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

// Files large enough that a write takes a while: a catalog of about 230 kB, 480 kB of
// calibrations, 180 kB of CSV and noise pictures of 1.6 MB (JPEG) and 2.4 MB (PNG).
constexpr int kPhotos = 3000;
constexpr int kCalibrations = 2000;
constexpr int kResultRows = 4000;
constexpr int kPictureSide = 900;
constexpr double kFps = 25.0;
const cv::Size kFrameSize(320, 240);

void say(const QByteArray& line)
{
    // One write per line: lines from two threads never interleave, and nothing waits in a
    // buffer when the process is killed.
    const QByteArray text = line + '\n';
    [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, text.constData(), size_t(text.size()));
}

qint64 monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

QImage noisePicture()
{
    QImage image(kPictureSide, kPictureSide, QImage::Format_RGB32);
    QRandomGenerator random(19);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    return image;
}

// The files and their two states.
class Files
{
public:
    explicit Files(const QString& root) : root(root)
    {
        for (int i = 0; i < 2; ++i) {
            views[i] = std::make_unique<PhotoView>();
            views[i]->setObjectName(QStringLiteral("PhotolistView"));
        }
        QDir().mkpath(root + QStringLiteral("/photos"));
        QImage thumb(8, 8, QImage::Format_RGB32);
        thumb.fill(Qt::gray);
        for (int i = 0; i < kPhotos + 1; ++i) {
            // A few real files: entries whose files are gone are not written.
            const QString path = root + QStringLiteral("/photos/p%1.jpg").arg(i % 4);
            if (i < kPhotos)
                views[0]->appendIcon(new Photo(path, QStringLiteral("caption %1").arg(i)), thumb);
            views[1]->appendIcon(new Photo(path, QStringLiteral("caption %1").arg(i)), thumb);
        }
        styles[1].pen.setWidthF(5.0);
        styles[1].color = Qt::darkGreen;
        styles[1].unit = 2;
        for (int i = 0; i < kResultRows; ++i) {
            MeasurementResults::Row row;
            row.values[MeasurementResults::Length] = 0.125 * i;
            row.unit = QStringLiteral("mm");
            rows.append(row);
        }
    }

    // A view saves its catalog once more when it goes: the one written last goes last.
    ~Files()
    {
        views[1 - last].reset();
        views[last].reset();
    }

    // Pictures and calibrations are changed in place, so the old state starts from scratch.
    void seed()
    {
        const QImage picture = noisePicture();
        for (int i = 0; i < 4; ++i)
            picture.copy(0, 0, 16, 16).save(root + QStringLiteral("/photos/p%1.jpg").arg(i));
        picture.save(root + QStringLiteral("/picture.jpg"), "jpg", 100);
        picture.save(root + QStringLiteral("/picture.png"));
        QVector<NamedCalibration> calibrations;
        for (int i = 0; i < kCalibrations; ++i) {
            NamedCalibration c;
            c.name = QStringLiteral("Objective %1x").arg(i);
            c.magnification = 10.0 + i;
            c.resolution = QSize(1280, 1024);
            c.date = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
            c.note = QStringLiteral("kept for the kill test");
            calibrations.append(c);
        }
        writeWholeFile(calibrationsPath(), CalibrationJson::write(calibrations));
    }

    void write(bool next)
    {
        const int s = next ? 1 : 0;
        last = s;
        begin("catalog");
        views[s]->saveData();
        say("end catalog");
        begin("style");
        StyleFile::save(root + QStringLiteral("/PenStyle.dat"), styles[s], styles[0], styles[s]);
        say("end style");
        begin("magnification");
        PictureFile::writeMagnification(root + QStringLiteral("/picture.jpg"), next ? 40.0 : 10.0);
        PictureFile::writeMagnification(root + QStringLiteral("/picture.png"), next ? 40.0 : 10.0);
        say("end magnification");
        begin("calibrations");
        writeCalibrations(next);
        say("end calibrations");
        begin("csv");
        writeWholeFile(root + QStringLiteral("/results.csv"),
                       MeasurementResults::csv(rows, {QStringLiteral("picture.jpg"), next ? 40.0 : 10.0, false},
                                               MeasurementResults::CsvStyle::CommaPoint, QLocale::c()));
        say("end csv");
    }

    QByteArray pauseBefore; // the writer whose first write waits for the test's go

private:
    void begin(const QByteArray& writer)
    {
        if (writer == pauseBefore) {
            pauseBefore.clear();
            say("before " + writer);
            char go = 0;
            [[maybe_unused]] const ssize_t n = ::read(STDIN_FILENO, &go, 1);
        }
        say("begin " + writer);
    }

    QString calibrationsPath() const { return root + QStringLiteral("/Calibrations.json"); }

    // The new state has one calibration more; the store reads the file as it is.
    void writeCalibrations(bool next)
    {
        CalibrationStore store(calibrationsPath());
        const QString name = QStringLiteral("Zoom ring at 3");
        if (next) {
            NamedCalibration c;
            c.name = name;
            c.magnification = 33.5;
            c.date = QDateTime(QDate(2026, 2, 1), QTime(9, 30), Qt::UTC);
            store.add(c);
        } else if (store.indexOf(name) >= 0) {
            store.remove(store.indexOf(name));
        }
    }

    const QString root;
    std::unique_ptr<PhotoView> views[2];
    int last = 0;
    DrawingProperty styles[2];
    QVector<MeasurementResults::Row> rows;
};

// Feeds numbered frames to the recorder at the camera's pace until the process dies.
void record(VideoRecorder* recorder, std::chrono::steady_clock::time_point start)
{
    for (int n = 1;; ++n) {
        recorder->append(SyntheticDevice::makeFrame(kFrameSize, n), std::chrono::steady_clock::now());
        say("fed " + QByteArray::number(n) + ' ' + QByteArray::number(monotonicMs()));
        std::this_thread::sleep_until(start + std::chrono::microseconds(qint64(n * 1e6 / kFps)));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4)
        return 2;
    const QByteArray mode = argv[1];
    const QString root = QFile::decodeName(argv[2]);
    TestSupport::useProgramIdentity();
    TestSupport::usePrivateHome(root + QStringLiteral("/home"));
    QApplication app(argc, argv);

    if (mode == "old" || mode == "new") {
        Files files(root);
        if (mode == "old")
            files.seed();
        files.write(mode == "new");
        return 0;
    }
    if (mode != "run")
        return 2;
    // The recording starts first, so it has run a while by the time the writes begin.
    VideoRecorder recorder;
    const auto start = std::chrono::steady_clock::now();
    if (!recorder.open(root + QStringLiteral("/recording.mp4"), kFrameSize, start))
        return 1;
    std::thread(record, &recorder, start).detach();
    Files files(root);
    if (argc == 4)
        files.pauseBefore = argv[3];
    say("ready");
    for (bool next = true;; next = !next)
        files.write(next);
}
