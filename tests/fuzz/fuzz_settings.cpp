// The settings the program reads at start, on arbitrary bytes: the same bytes serve as the
// settings store and as the branding file beside the executable, and loading them must never
// crash. Out-of-range values are the settings' own business; here only crashes count.
#include "app/GlobalSettings.h"
#include "TestSupport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QString storePath;
QString brandingPath;

bool writeInput(const QString& path, const QByteArray& bytes)
{
    // QSettings keeps files it has parsed and parses them again only when their size or
    // time changes; inputs of one size come faster than the clock's milliseconds.
    static qint64 stamp = 1000000000;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
           && file.setFileTime(QDateTime::fromSecsSinceEpoch(++stamp), QFileDevice::FileModificationTime);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static int appArgc = *argc;
    if (!QCoreApplication::instance())
        new QCoreApplication(appArgc, *argv);
    // Damaged values are reported once per input; thousands of lines a second only slow
    // the run down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Never the user's own settings; removed at exit. Every input is written twice and
    // the store locked once, which a disk makes several times slower than memory.
    static QTemporaryDir home(QDir(QStringLiteral("/dev/shm")).exists()
                                  ? QStringLiteral("/dev/shm/kestrova-fuzz-XXXXXX")
                                  : QDir::tempPath() + QStringLiteral("/kestrova-fuzz-XXXXXX"));
    if (!home.isValid())
        std::abort();
    TestSupport::usePrivateHome(home.path());
    TestSupport::useProgramIdentity();
    GlobalSettings::setApplicationDir(home.path());
    brandingPath = home.filePath(QStringLiteral("settings.ini"));
    storePath = QSettings(QCoreApplication::applicationName(), QStringLiteral("Settings")).fileName();
    // The first load makes the folders the store lives in; the second shows that the bytes
    // written here are the ones the settings read.
    GlobalSettings* settings = GlobalSettings::instance();
    if (!writeInput(storePath, QByteArrayLiteral("[General]\nLanguage=xx_XX\n")))
        std::abort();
    settings->loadSettings();
    if (settings->language != QLatin1String("xx_XX"))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    if (!writeInput(storePath, bytes) || !writeInput(brandingPath, bytes))
        std::abort();
    GlobalSettings::instance()->loadSettings();
    return 0;
}
