#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>

namespace TestSupport {

void useProgramIdentity()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvalin"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvalin"));
}

void usePrivateHome(const QString& dir)
{
    qputenv("HOME", QFile::encodeName(dir));
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QFile::encodeName(dir + QLatin1Char('/') + QString::fromLatin1(variable)));
    for (const char* variable : {"XDG_DOCUMENTS_DIR", "XDG_PICTURES_DIR", "XDG_VIDEOS_DIR"})
        qunsetenv(variable);
    QStandardPaths::setTestModeEnabled(true);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

FileSizeLimit::FileSizeLimit(quint64 bytes)
{
    std::signal(SIGXFSZ, SIG_IGN); // fail the write instead of killing the process
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    savedCurrent = limit.rlim_cur;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = savedCurrent;
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace TestSupport
