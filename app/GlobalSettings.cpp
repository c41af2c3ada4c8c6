#include "app/GlobalSettings.h"

#include "app/IniScreen.h"
#include "app/RegularFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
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

// Named only: a folder is made when something is first written into it, so a drive that is
// not mounted yet never gets an empty stand-in.
QString defaultMediaFolder(QStandardPaths::StandardLocation fallback, const QString& suffix)
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(fallback);
    return base + suffix;
}

// Where QSettings keeps the store, known without opening it: opening a FIFO never returns.
QString storeFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
           + QCoreApplication::applicationName() + QLatin1Char('/') + QLatin1String(kStoreApplication)
           + QLatin1String(".conf");
}

// Far more than any store or branding file this program writes.
constexpr qint64 maxIniBytes = 1 << 20;

enum class IniFile { Missing, Plain, Foreign, NotAFile };

IniFile inspectIni(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return IniFile::Missing;
    if (!isRegularFile(path))
        return IniFile::NotAFile;
    QFile file(path);
    // One that cannot be opened is QSettings' to report, and it reads nothing from it.
    if (!file.open(QIODevice::ReadOnly))
        return IniFile::Plain;
    if (file.size() > maxIniBytes)
        return IniFile::Foreign;
    return IniScreen::holdsOnlyPlainValues(file.readAll()) ? IniFile::Plain : IniFile::Foreign;
}

// The largest picture side and magnification any camera and lens here reach, with room.
constexpr int maxPictureSide = 32768;
constexpr double maxMagnification = 1e6;

// Typed reads that answer the default for a missing value and for one that is present but
// unusable, which marks the store damaged.
class StoreReader
{
public:
    // Without a store every value has its default.
    explicit StoreReader(QSettings* store) : store(store) {}
    bool damaged = false;

    QString text(const QString& key, const QString& fallback)
    {
        if (!has(key))
            return fallback;
        const QVariant value = store->value(key);
        // A text with a comma that was not written quoted reads as a list.
        if (value.type() == QVariant::StringList)
            return value.toStringList().join(QLatin1Char(','));
        if (value.type() == QVariant::String && !value.toString().isEmpty())
            return value.toString();
        return unusable(fallback);
    }
    bool flag(const QString& key, bool fallback)
    {
        if (!has(key))
            return fallback;
        const QVariant value = store->value(key);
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
        if (!has(key))
            return fallback;
        bool ok = false;
        const int value = store->value(key).toInt(&ok);
        return ok ? value : unusable(fallback);
    }
    float number(const QString& key, float fallback, double low, double high)
    {
        if (!has(key))
            return fallback;
        bool ok = false;
        const double value = store->value(key).toDouble(&ok);
        if (ok && std::isfinite(value) && value >= low && value <= high)
            return float(value);
        return unusable(fallback);
    }
    // Both sides from 1 to maxPictureSide, or 0 x 0 where `noneAllowed`.
    QSize size(const QString& key, QSize fallback, bool noneAllowed)
    {
        if (!has(key))
            return fallback;
        const QVariant value = store->value(key);
        const QSize size = value.toSize();
        const auto inRange = [](int side) { return side >= 1 && side <= maxPictureSide; };
        if (value.type() == QVariant::Size
            && ((inRange(size.width()) && inRange(size.height())) || (noneAllowed && size == QSize(0, 0))))
            return size;
        return unusable(fallback);
    }

private:
    bool has(const QString& key) const { return store && store->contains(key); }
    template <typename T> T unusable(T fallback)
    {
        damaged = true;
        return fallback;
    }

    QSettings* store;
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

    storeFileName = storeFilePath();
    calibrationsPath = QFileInfo(storeFileName).absolutePath() + QStringLiteral("/Calibrations.json");
    storeForeign = false;
    damagedKept = false;
    switch (inspectIni(storeFileName)) {
    case IniFile::Missing:
    case IniFile::Plain: {
        QSettings store(QCoreApplication::applicationName(), QString::fromLatin1(kStoreApplication));
        readStore(store);
        break;
    }
    case IniFile::Foreign:
        // Kept as it is, and never parsed: defaults stand in for all of it.
        storeForeign = true;
        readValues(nullptr, true);
        break;
    case IniFile::NotAFile: {
        setAsidePath = moveAside(storeFileName);
        qWarning().noquote() << QStringLiteral("Settings: the store is not a regular file and was not read: ")
                                    + storeFileName;
        readValues(nullptr, false);
        // Until it is out of the way nothing can be saved there either.
        storeUnreadable = setAsidePath.isEmpty();
        pendingProblem = Problem::NotAFile;
        break;
    }
    }

    iconFile = QStringLiteral("mainicon.png");
    copyright.clear();
    version.clear();
    appName.clear();

    const QString brandingPath = applicationDir() + QStringLiteral("/settings.ini");
    if (inspectIni(brandingPath) != IniFile::Plain)
        return;
    const QSettings branding(brandingPath, QSettings::IniFormat);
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
    storeFileName = store.fileName();
    readValues(&store, false);
}

void GlobalSettings::readValues(QSettings* store, bool unreadable)
{
    StoreReader read(store);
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
    if (store) {
        store->beginGroup(QStringLiteral("CameraControls"));
        for (const QString& group : store->childGroups()) {
            store->beginGroup(group);
            QMap<quint32, int> values;
            for (const QString& key : store->childKeys()) {
                bool idOk = false;
                bool valueOk = false;
                const quint32 id = key.toUInt(&idOk, 16);
                const int value = store->value(key).toInt(&valueOk);
                if (idOk && valueOk)
                    values.insert(id, value);
            }
            store->endGroup();
            if (!values.isEmpty())
                cameraControls.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(group.toLatin1())), values);
        }
        store->endGroup();
        unreadable = unreadable || read.damaged || store->status() != QSettings::NoError || hasForeignKeys(*store);
    }

    storeUnreadable = unreadable;
    valuesAsRead = storeValues();
    if (storeUnreadable) {
        pendingProblem = Problem::Unreadable;
        qWarning().noquote() << QStringLiteral("Settings: the store cannot be read in full, defaults used: ")
                                    + storeFileName;
    }
}

void GlobalSettings::acceptAsRead()
{
    valuesAsRead = storeValues();
}

QMap<QString, QVariant> GlobalSettings::storeValues() const
{
    // A null value is a key the store does not hold.
    QMap<QString, QVariant> values;
    values.insert(QStringLiteral("Directorys/Video"), videoDir);
    values.insert(QStringLiteral("Directorys/Photo"), photoDir);
    values.insert(QStringLiteral("SystemMagnification"), systemMagnification);
    values.insert(QStringLiteral("ShowCrossing"), showCrossing);
    values.insert(QStringLiteral("Language"), language);
    values.insert(QStringLiteral("VideoSize"), videoSize);
    values.insert(QStringLiteral("StillSize"), stillSize);
    values.insert(QStringLiteral("ShowDateTimeString"), showDateTime);
    values.insert(QStringLiteral("LastDeviceType"), lastDeviceType);
    // Stored only while on, and the camera only once picked, so a store that never had
    // them keeps its old keys alone.
    values.insert(QStringLiteral("ScaleBarLive"), showScaleBar ? QVariant(true) : QVariant());
    values.insert(QStringLiteral("ScaleBarInPhotos"), scaleBarInPhotos ? QVariant(true) : QVariant());
    values.insert(QStringLiteral("Camera"), camera.isEmpty() ? QVariant() : QVariant(camera));
    // Identities hold ':', '/' and '@', which the store would read as structure.
    for (auto cam = cameraControls.cbegin(); cam != cameraControls.cend(); ++cam) {
        const QString group =
            QStringLiteral("CameraControls/") + QString::fromLatin1(cam.key().toUtf8().toPercentEncoding());
        for (auto value = cam->cbegin(); value != cam->cend(); ++value)
            values.insert(group + QStringLiteral("/%1").arg(value.key(), 8, 16, QLatin1Char('0')), value.value());
    }
    return values;
}

QString GlobalSettings::storePath() const
{
    return storeFileName;
}

QString GlobalSettings::setAsideStorePath() const
{
    return setAsidePath;
}

GlobalSettings::Problem GlobalSettings::takeProblem()
{
    return std::exchange(pendingProblem, Problem::None);
}

bool GlobalSettings::keepDamagedStore()
{
    if (damagedKept || !QFileInfo(storeFileName).exists())
        return true;
    const QString kept = damagedFileName(storeFileName);
    // A store QSettings must not parse leaves the way; one it can parse is copied, and the
    // values nobody changed stay in it as they were.
    const bool done = storeForeign ? QFile::rename(storeFileName, kept) : QFile::copy(storeFileName, kept);
    if (!done) {
        qWarning().noquote() << QStringLiteral("Settings: the damaged store could not be kept aside: ") + storeFileName;
        return false;
    }
    damagedKept = true;
    storeForeign = false;
    return true;
}

bool GlobalSettings::saveSettings()
{
    // QSettings would open whatever is there, and a FIFO never answers.
    if (QFileInfo::exists(storeFileName) && !isRegularFile(storeFileName))
        return reportUnwritable();
    const QMap<QString, QVariant> values = storeValues();
    QMap<QString, QVariant> changed;
    if (storeUnreadable) {
        // Only what the user changed is written over a file that could not be read in full,
        // and only once the file as it was is kept aside.
        QStringList keys = values.keys() + valuesAsRead.keys();
        keys.removeDuplicates();
        for (const QString& key : qAsConst(keys))
            if (values.value(key) != valuesAsRead.value(key))
                changed.insert(key, values.value(key));
        if (changed.isEmpty())
            return true;
        if (!keepDamagedStore())
            return reportUnwritable();
    }
    QSettings store(QCoreApplication::applicationName(), QString::fromLatin1(kStoreApplication));
    if (!storeUnreadable) {
        store.remove(QStringLiteral("CameraControls"));
        changed = values;
    }
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        if (!it.value().isValid())
            store.remove(it.key());
        else
            store.setValue(it.key(), it.value());
    }
    store.sync();
    if (store.status() != QSettings::NoError)
        return reportUnwritable();
    valuesAsRead = values;
    return true;
}

bool GlobalSettings::reportUnwritable()
{
    qWarning().noquote() << QStringLiteral("Settings: the store cannot be written: ") + storeFileName;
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
