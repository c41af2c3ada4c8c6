#include "GlobalSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

std::unique_ptr<GlobalSettings> GlobalSettings::_instance;

namespace {
QString applicationDirOverride;

const char* const kStoreApplication = "Settings";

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
    return applicationDirOverride.isEmpty() ? QCoreApplication::applicationDirPath()
                                            : applicationDirOverride;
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

    videoDir = store.value(QStringLiteral("Directorys/Video"),
                           defaultMediaFolder(QStandardPaths::MoviesLocation, QStringLiteral("/Tessaro_Video")))
                   .toString();
    photoDir = store.value(QStringLiteral("Directorys/Photo"),
                           defaultMediaFolder(QStandardPaths::PicturesLocation, QStringLiteral("/Tessaro_Photo")))
                   .toString();

    systemMagnification = store.value(QStringLiteral("SystemMagnification"), QStringLiteral("0.0")).toFloat();
    showCrossing = store.value(QStringLiteral("ShowCrossing"), true).toBool();
    language = store.value(QStringLiteral("Language"), QStringLiteral("en_US")).toString();
    videoSize = store.value(QStringLiteral("VideoSize"), QSize(320, 240)).toSize();
    stillSize = store.value(QStringLiteral("StillSize"), QSize(0, 0)).toSize();
    showDateTime = store.value(QStringLiteral("ShowDateTimeString"), false).toBool();
    lastDeviceType = store.value(QStringLiteral("LastDeviceType"), 0).toInt();
    camera = store.value(QStringLiteral("Camera")).toString();
    showScaleBar = store.value(QStringLiteral("ScaleBarLive"), false).toBool();
    scaleBarInPhotos = store.value(QStringLiteral("ScaleBarInPhotos"), false).toBool();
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

void GlobalSettings::saveSettings()
{
    QSettings store(QCoreApplication::applicationName(), QString::fromLatin1(kStoreApplication));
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
