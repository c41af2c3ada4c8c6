#include "app/GlobalSettings.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>
#include <utility>

std::unique_ptr<GlobalSettings> GlobalSettings::_instance;

namespace {
QString applicationDirOverride;

const char* const kStoreApplication = "Settings";
// The file of the store last read. Kept, since a store object made after a failed write
// would retry it when it goes away.
QString storeFileName;

QString defaultMediaFolder(QStandardPaths::StandardLocation fallback, const QString& suffix)
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(fallback);
    QDir().mkpath(base);
    const QString folder = base + suffix;
    QDir().mkpath(folder);
    return folder;
}

// The largest picture side and magnification any camera and lens here reach, with room.
constexpr int maxPictureSide = 32768;
constexpr double maxMagnification = 1e6;

// Typed reads that answer the default for a missing value and for one that is present but
// unusable, which marks the store damaged.
class StoreReader
{
public:
    explicit StoreReader(QSettings& store) : store(store) {}
    bool damaged = false;

    QString text(const QString& key, const QString& fallback)
    {
        if (!store.contains(key))
            return fallback;
        const QVariant value = store.value(key);
        // A text with a comma that was not written quoted reads as a list.
        if (value.type() == QVariant::StringList)
            return value.toStringList().join(QLatin1Char(','));
        if (value.type() == QVariant::String && !value.toString().isEmpty())
            return value.toString();
        return unusable(fallback);
    }
    bool flag(const QString& key, bool fallback)
    {
        if (!store.contains(key))
            return fallback;
        const QVariant value = store.value(key);
        if (value.type() == QVariant::Bool)
            return value.toBool();
        const QString word = value.toString().trimmed().toLower();
        if (word == QLatin1String("true") || word == QLatin1String("1"))
            return true;
        if (word == QLatin1String("false") || word == QLatin1String("0"))
            return false;
        return unusable(fallback);
    }
    int integer(const QString& key, int fallback)
    {
        if (!store.contains(key))
            return fallback;
        bool ok = false;
        const int value = store.value(key).toInt(&ok);
        return ok ? value : unusable(fallback);
    }
    float number(const QString& key, float fallback, double low, double high)
    {
        if (!store.contains(key))
            return fallback;
        bool ok = false;
        const double value = store.value(key).toDouble(&ok);
        if (ok && std::isfinite(value) && value >= low && value <= high)
            return float(value);
        return unusable(fallback);
    }
    // Both sides from 1 to maxPictureSide, or 0 x 0 where `noneAllowed`.
    QSize size(const QString& key, QSize fallback, bool noneAllowed)
    {
        if (!store.contains(key))
            return fallback;
        const QVariant value = store.value(key);
        const QSize size = value.toSize();
        const auto inRange = [](int side) { return side >= 1 && side <= maxPictureSide; };
        if (value.type() == QVariant::Size
            && ((inRange(size.width()) && inRange(size.height())) || (noneAllowed && size == QSize(0, 0))))
            return size;
        return unusable(fallback);
    }

private:
    template <typename T> T unusable(T fallback)
    {
        damaged = true;
        return fallback;
    }

    QSettings& store;
};

// Every key this program writes is printable ASCII; anything else is a file that is not ours.
bool hasForeignKeys(const QSettings& store)
{
    for (const QString& key : store.allKeys())
        for (const QChar c : key)
            if (c.unicode() < 0x20 || c.unicode() >= 0x7f)
                return true;
    return false;
}
} // namespace

GlobalSettings* GlobalSettings::instance()
{
    if (!_instance)
        _instance.reset(new GlobalSettings);
    return _instance.get();
}

void GlobalSettings::resetInstance()
{
    _instance.reset();
}

QString GlobalSettings::applicationDir()
{
    return applicationDirOverride.isEmpty() ? QCoreApplication::applicationDirPath() : applicationDirOverride;
}

void GlobalSettings::setApplicationDir(const QString& dir)
{
    applicationDirOverride = dir;
}

GlobalSettings::GlobalSettings()
{
    loadSettings();
}

GlobalSettings::~GlobalSettings() = default;

void GlobalSettings::loadSettings()
{
    // The style file's name is glued to the configuration folder's path on purpose:
    // it has always lived beside that folder, and existing files must still be found.
    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(configDir);
    penStylePath = configDir + QStringLiteral("PenStyle.dat");

    QSettings store(QCoreApplication::applicationName(), QString::fromLatin1(kStoreApplication));
    calibrationsPath = QFileInfo(store.fileName()).absolutePath() + QStringLiteral("/Calibrations.json");

    readStore(store);

    iconFile = QStringLiteral("mainicon.png");
    copyright.clear();
    version.clear();
    appName.clear();

    const QSettings branding(applicationDir() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    if (branding.contains(QStringLiteral("settings/Appname"))) {
        copyright = branding.value(QStringLiteral("settings/Copyright")).toString();
        const QString second = branding.value(QStringLiteral("settings/Copyright2")).toString();
        if (!second.isEmpty())
            copyright += QStringLiteral(",") + second;
        appName = branding.value(QStringLiteral("settings/Appname")).toString();
        iconFile = branding.value(QStringLiteral("settings/Icon")).toString();
        version = branding.value(QStringLiteral("settings/Version")).toString();
    }
}

void GlobalSettings::readStore(QSettings& store)
{
    StoreReader read(store);
    storeFileName = store.fileName();
    // The default folders are made even when the store names others, as they always were.
    const QString defaultVideoDir =
        defaultMediaFolder(QStandardPaths::MoviesLocation, QStringLiteral("/Tessaro_Video"));
    const QString defaultPhotoDir =
        defaultMediaFolder(QStandardPaths::PicturesLocation, QStringLiteral("/Tessaro_Photo"));
    videoDir = read.text(QStringLiteral("Directorys/Video"), defaultVideoDir);
    photoDir = read.text(QStringLiteral("Directorys/Photo"), defaultPhotoDir);
    systemMagnification = read.number(QStringLiteral("SystemMagnification"), 0.0f, 0.0, maxMagnification);
    showCrossing = read.flag(QStringLiteral("ShowCrossing"), true);
    language = read.text(QStringLiteral("Language"), QStringLiteral("en_US"));
    videoSize = read.size(QStringLiteral("VideoSize"), QSize(320, 240), false);
    stillSize = read.size(QStringLiteral("StillSize"), QSize(0, 0), true);
    showDateTime = read.flag(QStringLiteral("ShowDateTimeString"), false);
    lastDeviceType = read.integer(QStringLiteral("LastDeviceType"), 0);
    camera = read.text(QStringLiteral("Camera"), QString());
    showScaleBar = read.flag(QStringLiteral("ScaleBarLive"), false);
    scaleBarInPhotos = read.flag(QStringLiteral("ScaleBarInPhotos"), false);
    cameraControls.clear();
    store.beginGroup(QStringLiteral("CameraControls"));
    for (const QString& group : store.childGroups()) {
        store.beginGroup(group);
        QMap<quint32, int> values;
        for (const QString& key : store.childKeys()) {
            bool idOk = false;
            bool valueOk = false;
            const quint32 id = key.toUInt(&idOk, 16);
            const int value = store.value(key).toInt(&valueOk);
            if (idOk && valueOk)
                values.insert(id, value);
        }
        store.endGroup();
        if (!values.isEmpty())
            cameraControls.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(group.toLatin1())), values);
    }
    store.endGroup();

    storeUnreadable = read.damaged || store.status() != QSettings::NoError || hasForeignKeys(store);
    if (storeUnreadable) {
        stateAsRead = storedState();
        pendingProblem = Problem::Unreadable;
        qWarning().noquote() << QStringLiteral("Settings: the store cannot be read in full, defaults used: ")
                                    + store.fileName();
    }
}

QByteArray GlobalSettings::storedState() const
{
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    out << videoDir << photoDir << systemMagnification << showCrossing << language << videoSize << stillSize
        << showDateTime << lastDeviceType << showScaleBar << scaleBarInPhotos << camera << cameraControls;
    return state;
}

QString GlobalSettings::storePath() const
{
    return storeFileName;
}

GlobalSettings::Problem GlobalSettings::takeProblem()
{
    return std::exchange(pendingProblem, Problem::None);
}

bool GlobalSettings::saveSettings()
{
    // Writing defaults over a file that could not be read would lose whatever it still holds.
    if (storeUnreadable && storedState() == stateAsRead)
        return true;
    QSettings store(QCoreApplication::applicationName(), QString::fromLatin1(kStoreApplication));
    // What could not be read is not carried into the new file.
    if (storeUnreadable)
        store.clear();
    store.setValue(QStringLiteral("Directorys/Video"), videoDir);
    store.setValue(QStringLiteral("Directorys/Photo"), photoDir);
    store.setValue(QStringLiteral("SystemMagnification"), systemMagnification);
    store.setValue(QStringLiteral("ShowCrossing"), showCrossing);
    store.setValue(QStringLiteral("Language"), language);
    store.setValue(QStringLiteral("VideoSize"), videoSize);
    store.setValue(QStringLiteral("StillSize"), stillSize);
    store.setValue(QStringLiteral("ShowDateTimeString"), showDateTime);
    store.setValue(QStringLiteral("LastDeviceType"), lastDeviceType);
    const auto storeWhileOn = [&store](const QString& key, bool on) {
        if (on)
            store.setValue(key, true);
        else
            store.remove(key);
    };
    storeWhileOn(QStringLiteral("ScaleBarLive"), showScaleBar);
    storeWhileOn(QStringLiteral("ScaleBarInPhotos"), scaleBarInPhotos);
    // Written only once used, so a store without a camera pick keeps its old keys alone.
    if (camera.isEmpty())
        store.remove(QStringLiteral("Camera"));
    else
        store.setValue(QStringLiteral("Camera"), camera);
    // Identities hold ':', '/' and '@', which the store would read as structure.
    store.remove(QStringLiteral("CameraControls"));
    store.beginGroup(QStringLiteral("CameraControls"));
    for (auto camera = cameraControls.cbegin(); camera != cameraControls.cend(); ++camera) {
        store.beginGroup(QString::fromLatin1(camera.key().toUtf8().toPercentEncoding()));
        for (auto value = camera->cbegin(); value != camera->cend(); ++value)
            store.setValue(QStringLiteral("%1").arg(value.key(), 8, 16, QLatin1Char('0')), value.value());
        store.endGroup();
    }
    store.endGroup();
    store.sync();
    if (store.status() == QSettings::NoError) {
        storeUnreadable = false;
        return true;
    }
    qWarning().noquote() << QStringLiteral("Settings: the store cannot be written: ") + store.fileName();
    if (!unwritableTold) {
        unwritableTold = true;
        pendingProblem = Problem::Unwritable;
    }
    return false;
}

void GlobalSettings::setPhotoDir(const QString& dir)
{
    if (!dir.isEmpty())
        photoDir = dir;
}

void GlobalSettings::setVideoDir(const QString& dir)
{
    if (!dir.isEmpty())
        videoDir = dir;
}

void GlobalSettings::setSystemMagnification(float magnification)
{
    systemMagnification = magnification;
    emit MagnificationChanged(magnification);
}
