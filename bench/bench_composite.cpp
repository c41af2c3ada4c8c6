// Focus stacking and stitching, run through the real program on synthetic pictures whose
// right answer is known: time, peak memory and PSNR against the truth, beside enfuse with
// align_image_stack and OpenCV's own stitcher. Prints tables; nothing passes or fails.
//   bench_composite          the 1024 x 1024 comparison and the three workloads
//   bench_composite --all    also enfuse on the 3264 x 2448 stack (several minutes)
#include "SyntheticScenes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/stitching.hpp>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Measured
{
    bool ok = false;
    double seconds = 0.0;
    long peak_MiB = 0;
};

// A process's peak memory counts what it had before exec, so a child forked from this large
// process would report this process's memory too. Work is therefore measured by a fresh copy
// of this program ("--measure COMMAND..."), small when it forks, which runs the command and
// prints the command's peak resident memory and exit status.
int measure(char** command)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // Progress and tool chatter would bury the table.
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr))
            _exit(126);
        execvp(command[0], command);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return 1;
    std::printf("%ld %d\n", usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : 128);
    return 0;
}

Measured runProgram(const QStringList& arguments)
{
    Measured m;
    std::vector<std::string> strings{"/proc/self/exe", "--measure"};
    for (const QString& a : arguments)
        strings.push_back(a.toStdString());
    std::vector<char*> argv;
    for (std::string& s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    int channel[2];
    if (pipe(channel) != 0)
        return m;
    std::fflush(stdout);
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(channel[1], STDOUT_FILENO);
        close(channel[0]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(channel[1]);
    char answer[64] = {};
    const ssize_t got = pid > 0 ? read(channel[0], answer, sizeof answer - 1) : -1;
    close(channel[0]);
    int status = 0;
    if (pid > 0)
        waitpid(pid, &status, 0);
    m.seconds = clock.nsecsElapsed() / 1e9;
    long peak_KiB = 0;
    int exitStatus = -1;
    if (got > 0 && std::sscanf(answer, "%ld %d", &peak_KiB, &exitStatus) == 2) {
        m.peak_MiB = peak_KiB / 1024;
        m.ok = exitStatus == 0;
    }
    return m;
}

// OpenCV's stitcher in SCANS mode, as a command of this program so that it can be measured.
int opencvStitch(int count, char** files, const char* output)
{
    std::vector<cv::Mat> images;
    for (int i = 0; i < count; ++i)
        images.push_back(cv::imread(files[i]));
    cv::Ptr<cv::Stitcher> stitcher = cv::Stitcher::create(cv::Stitcher::SCANS);
    cv::Mat result;
    if (stitcher->stitch(images, result) != cv::Stitcher::OK)
        return 1;
    return cv::imwrite(output, result) ? 0 : 1;
}

bool onPath(const char* tool)
{
    const QStringList dirs = QString::fromLocal8Bit(qgetenv("PATH")).split(QLatin1Char(':'));
    for (const QString& dir : dirs)
        if (access((dir + QLatin1Char('/') + QLatin1String(tool)).toLocal8Bit().constData(), X_OK) == 0)
            return true;
    return false;
}

QStringList writeAll(const QString& folder, const QString& prefix, const std::vector<cv::Mat>& images,
                     const char* suffix)
{
    QStringList paths;
    for (size_t i = 0; i < images.size(); ++i) {
        paths << QDir(folder).filePath(
            QStringLiteral("%1%2%3").arg(prefix).arg(i, 2, 10, QLatin1Char('0')).arg(QLatin1String(suffix)));
        cv::imwrite(paths.last().toStdString(), images[i], {cv::IMWRITE_JPEG_QUALITY, 95});
    }
    return paths;
}

// Slices are shifted by up to 6 px and scaled by up to 1 %: leave out what not all cover.
int marginFor(cv::Size size)
{
    return 10 + std::max(size.width, size.height) / 100;
}

double psnrOfFile(const QString& path, const cv::Mat& truth)
{
    const cv::Mat result = cv::imread(path.toStdString(), cv::IMREAD_COLOR);
    if (result.size() != truth.size())
        return 0.0;
    return SyntheticScenes::psnr(result, truth, marginFor(truth.size()));
}

// enfuse after align_image_stack, the middle slice first so that the others are fitted to it.
Measured enfuse(const QString& folder, const QStringList& slices, const QString& output)
{
    QStringList ordered = slices;
    ordered.move(slices.size() / 2, 0);
    const QString prefix = QDir(folder).filePath(QStringLiteral("aligned"));
    Measured align = runProgram(QStringList{"align_image_stack", "-m", "-a", prefix} + ordered);
    if (!align.ok)
        return align;
    QStringList aligned;
    for (int i = 0; i < slices.size(); ++i)
        aligned << QStringLiteral("%1%2.tif").arg(prefix).arg(i, 4, 10, QLatin1Char('0'));
    Measured fuse = runProgram(QStringList{"enfuse", "--exposure-weight=0", "--saturation-weight=0",
                                           "--contrast-weight=1", "--hard-mask", "-o", output}
                               + aligned);
    for (const QString& file : aligned)
        QFile::remove(file);
    fuse.seconds += align.seconds;
    fuse.peak_MiB = std::max(fuse.peak_MiB, align.peak_MiB);
    return fuse;
}

void stackRow(const char* label, cv::Size size, SyntheticScenes::Depth depth, int count, const char* suffix,
              bool withEnfuse, bool enfuseInstalled)
{
    QTemporaryDir dir;
    const SyntheticScenes::Stack stack =
        SyntheticScenes::focusStack(SyntheticScenes::texture(size, 7), depth, count, 5.0, 11);
    double best = 0.0;
    for (const cv::Mat& slice : stack.slices)
        best = std::max(best, SyntheticScenes::psnr(slice, stack.sharp, marginFor(size)));
    const QStringList slices = writeAll(dir.path(), QStringLiteral("slice"), stack.slices, suffix);
    // Lossless in and out for the comparison, so that only the fusion is measured.
    const QString ours = dir.filePath(QStringLiteral("kestrova.png"));
    const Measured k = runProgram(QStringList{KESTROVA_EXE, "--focus-stack", ours} + slices);
    const double kPsnr = k.ok ? psnrOfFile(ours, stack.sharp) : 0.0;
    std::printf("%-34s %6.2f | %6.2f %+6.2f %7.2f %6ld |", label, best, kPsnr, kPsnr - best, k.seconds, k.peak_MiB);
    if (!withEnfuse || !enfuseInstalled) {
        std::printf(" %s\n", enfuseInstalled ? "(skipped, --all)" : "(enfuse not installed)");
        return;
    }
    const QString theirs = dir.filePath(QStringLiteral("enfuse.tif"));
    const Measured e = enfuse(dir.path(), slices, theirs);
    const double ePsnr = e.ok ? psnrOfFile(theirs, stack.sharp) : 0.0;
    std::printf(" %6.2f %+6.2f %7.2f %6ld | %5.1fx\n", ePsnr, ePsnr - best, e.seconds, e.peak_MiB,
                k.seconds > 0 ? e.seconds / k.seconds : 0.0);
}

// PSNR of a mosaic against the picture it was cut from, found where its middle matches.
double mosaicPsnr(const cv::Mat& mosaic, const cv::Mat& picture)
{
    if (mosaic.cols < 300 || mosaic.rows < 300)
        return 0.0;
    const cv::Rect middle(mosaic.cols / 2 - 128, mosaic.rows / 2 - 128, 256, 256);
    cv::Mat scores;
    cv::matchTemplate(picture, mosaic(middle), scores, cv::TM_SQDIFF);
    cv::Point at;
    cv::minMaxLoc(scores, nullptr, nullptr, &at, nullptr);
    const cv::Point offset = at - middle.tl();
    const cv::Rect inPicture = cv::Rect(offset, mosaic.size()) & cv::Rect(cv::Point(0, 0), picture.size());
    if (inPicture.area() == 0)
        return 0.0;
    return cv::PSNR(picture(inPicture), mosaic(inPicture - offset));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--measure") == 0)
        return measure(argv + 2);
    if (argc > 3 && std::strcmp(argv[1], "--opencv-stitch") == 0)
        return opencvStitch(argc - 3, argv + 3, argv[2]);
    const bool all = argc > 1 && std::strcmp(argv[1], "--all") == 0;
    const bool enfuseInstalled = onPath("enfuse") && onPath("align_image_stack");
    using SyntheticScenes::Depth;

    std::printf("focus stacking (PSNR against the sharp truth, dB; time s; peak memory MiB)\n");
    std::printf("%-34s %6s | %6s %6s %7s %6s | %6s %6s %7s %6s | %6s\n", "stack", "best", "ours", "gain", "time",
                "peak", "enfuse", "gain", "time", "peak", "faster");
    stackRow("9 x 1024x1024 tilted plane, PNG", cv::Size(1024, 1024), Depth::TiltedPlane, 9, ".png", true,
             enfuseInstalled);
    stackRow("9 x 1024x1024 dome, PNG", cv::Size(1024, 1024), Depth::Dome, 9, ".png", true, enfuseInstalled);
    stackRow("10 x 1280x1024 tilted plane, JPEG", cv::Size(1280, 1024), Depth::TiltedPlane, 10, ".jpg", true,
             enfuseInstalled);
    stackRow("10 x 3264x2448 tilted plane, JPEG", cv::Size(3264, 2448), Depth::TiltedPlane, 10, ".jpg", all,
             enfuseInstalled);

    std::printf("\nstitching 3 x 3 tiles of 1280x1024, 25 %% overlap, JPEG (PSNR against the original, dB)\n");
    std::printf("%-34s %9s %6s %7s %6s\n", "stitcher", "size", "PSNR", "time", "peak");
    QTemporaryDir dir;
    const cv::Size tile(1280, 1024);
    const cv::Mat picture = SyntheticScenes::texture(SyntheticScenes::gridPictureSize(tile, 3, 3, 0.25, 8), 5);
    const std::vector<cv::Mat> tiles = SyntheticScenes::tiles(picture, tile, 3, 3, 0.25, 8, 3, nullptr);
    const QStringList files = writeAll(dir.path(), QStringLiteral("tile"), tiles, ".jpg");
    const QString ours = dir.filePath(QStringLiteral("kestrova.png"));
    const Measured k = runProgram(QStringList{KESTROVA_EXE, "--stitch", ours} + files);
    const cv::Mat mosaic = cv::imread(ours.toStdString());
    std::printf("%-34s %4dx%-4d %6.2f %7.2f %6ld\n", "kestrova (translation only)", mosaic.cols, mosaic.rows,
                k.ok ? mosaicPsnr(mosaic, picture) : 0.0, k.seconds, k.peak_MiB);

    const QString opencv = dir.filePath(QStringLiteral("opencv.png"));
    const Measured o = runProgram(QStringList{"/proc/self/exe", "--opencv-stitch", opencv} + files);
    const cv::Mat theirs = cv::imread(opencv.toStdString());
    std::printf("%-34s %4dx%-4d %6.2f %7.2f %6ld%s\n", "cv::Stitcher SCANS", theirs.cols, theirs.rows,
                o.ok ? mosaicPsnr(theirs, picture) : 0.0, o.seconds, o.peak_MiB, o.ok ? "" : "  (failed)");
    return 0;
}
