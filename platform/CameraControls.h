#pragma once

#include <QMap>
#include <QString>
#include <QVector>

#include <memory>

class V4l2Node;

// One control a camera driver offers (brightness, automatic exposure, an LED...).
struct CameraControl
{
    enum class Kind { Integer, Boolean, Menu, IntegerMenu, Button };
    struct Choice
    {
        int index = 0;
        QString text;
    };

    quint32 id = 0;
    Kind kind = Kind::Integer;
    QString name;
    int minimum = 0;
    int maximum = 0;
    int step = 1;
    int defaultValue = 0;
    quint32 flags = 0;
    QVector<Choice> choices; // menus: the entries the driver names, by index
    int value = 0; // in force; meaningless for buttons

    // Shown but not for changing: read-only, or taken by another program.
    bool isReadOnly() const;
    // Present but without effect now, e.g. manual exposure while automatic exposure is on.
    bool isInactive() const;
    bool isWritable() const { return !isReadOnly(); }
    // Switches such as automatic exposure and white balance, which decide whether other
    // controls are active: set before those on apply and reset.
    bool isSwitch() const { return kind == Kind::Boolean || kind == Kind::Menu || kind == Kind::IntegerMenu; }
};

// The controls of one opened camera node: enumerated with VIDIOC_QUERYCTRL and
// V4L2_CTRL_FLAG_NEXT_CTRL (menus with VIDIOC_QUERYMENU), read with G_CTRL and set with S_CTRL.
// After every change all values and flags are read again, since one control changes others.
class CameraControlSet
{
public:
    explicit CameraControlSet(std::unique_ptr<V4l2Node> node);
    ~CameraControlSet();

    const QVector<CameraControl>& controls() const { return m_controls; }
    const CameraControl* find(quint32 id) const;

    // 0, or the errno with which the driver refused. The controls are re-read either way, so
    // they show what is in force.
    int set(quint32 id, int value);
    // Presses a button control.
    int press(quint32 id);
    void refresh();

    // Every writable, active control to the driver's default; the ids refused.
    QVector<quint32> resetToDefaults();
    // Stored values (control id -> value), switches first; the ids refused or unknown.
    QVector<quint32> apply(const QMap<quint32, int>& values);

    static QVector<CameraControl> query(V4l2Node& node);

private:
    int write(quint32 id, int value);

    std::unique_ptr<V4l2Node> m_node;
    QVector<CameraControl> m_controls;
};
