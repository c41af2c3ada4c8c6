#pragma once

#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

// The process-wide user preferences and branding texts. Loaded once on first access,
// written back only by the main window's close handling. GUI thread only.
class GlobalSettings : public QObject
{
    Q_OBJECT

public:
    static GlobalSettings* instance();
    ~GlobalSettings() override;

    // What the window tells the user about the store, once.
    // NotAFile: something other than a file stood where the store belongs; it was moved
    // aside (setAsideStorePath()) and defaults are used.
    enum class Problem { None, Unreadable, Unwritable, NotAFile };
    Q_ENUM(Problem)

    void loadSettings();
    // Reads the preferences from `store`; values it lacks or that are out of range get their
    // defaults, and a store that has either unreadable values or is unreadable itself is
    // remembered as Unreadable. Needs no window.
    void readStore(QSettings& store);
    // False when the store could not be written. A store that was unreadable is left as it
    // was as long as nothing read from it was changed; then it is first kept as
    // "<store>.damaged", and only the changed values are written.
    bool saveSettings();
    // What the program settled by itself at start (a language it could not find, say)
    // counts as read, not as a change the user made.
    void acceptAsRead();
    // The problem not told yet, if any, and forgets it. A store that cannot be written is
    // reported once per run however often saving fails.
    Problem takeProblem();
    // The settings store's file.
    QString storePath() const;
    // Where a store that was not a regular file was moved; empty when it could not be moved.
    QString setAsideStorePath() const;
    void setPhotoDir(const QString& dir);
    void setVideoDir(const QString& dir);
    // The capture magnification: assigns it and announces it.
    void setSystemMagnification(float magnification);

    // Directory searched for the branding file and the translations: the executable's
    // directory unless a test points it elsewhere (empty restores the default).
    static QString applicationDir();
    // A magnification below 1 means "not calibrated"; this is the value the reset commands store.
    static constexpr float notCalibrated = 0.99f;
    static void setApplicationDir(const QString& dir);
    // Drops the singleton so the next instance() loads the store afresh.
    static void resetInstance();

    QString videoDir;
    QString photoDir;
    float systemMagnification = 0.0f;
    bool showCrossing = true;
    QString language;
    QSize videoSize;
    QSize stillSize;
    bool showDateTime = false;
    // A scale bar over the live view, and burnt into the photos taken. Stored only while on,
    // so a store that never had them keeps its old keys alone.
    bool showScaleBar = false;
    bool scaleBarInPhotos = false;
    int lastDeviceType = 0;
    // The camera the user picked from the camera menu, by its identity (USB ids with serial
    // or port); empty when none was picked.
    QString camera;
    // Control values the user set, per camera identity: control id -> value.
    QMap<QString, QMap<quint32, int>> cameraControls;
    QString iconFile;
    QString copyright;
    QString version;
    QString appName;
    QString penStylePath;
    // The named calibrations, a JSON file beside the settings store.
    QString calibrationsPath;

signals:
    void MagnificationChanged(float magnification);

private:
    GlobalSettings();
    // Reads the preferences from `store` (null: all defaults); `unreadable` when the store
    // could not be given to QSettings at all.
    void readValues(QSettings* store, bool unreadable);
    // Every key saveSettings() writes with its value; an invalid value is a key left out.
    QMap<QString, QVariant> storeValues() const;
    bool keepDamagedStore();
    bool reportUnwritable();

    Problem pendingProblem = Problem::None;
    bool unwritableTold = false;
    bool storeUnreadable = false;
    bool storeForeign = false; // holds values QSettings must not parse
    bool damagedKept = false; // this run has kept the damaged store aside
    QString setAsidePath;
    QMap<QString, QVariant> valuesAsRead;
    static std::unique_ptr<GlobalSettings> _instance;
};
