#pragma once

#include "platform/V4l2Device.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

#include <memory>

// A UVC microscope as its driver answers V4L2 calls: formats, sizes and frame rates, and the
// controls such a camera has (picture controls, automatic and manual white balance and
// exposure, power-line frequency, an LED, a reset button). The automatic switches make their
// manual partners inactive, and an inactive control refuses to be set, as uvcvideo does.
class FakeUvcCamera
{
public:
    struct Format
    {
        quint32 fourcc;
        bool compressed;
        struct Size
        {
            int width;
            int height;
            QVector<int> rates; // frames per second
        };
        QVector<Size> sizes;
    };
    struct Control
    {
        v4l2_queryctrl query;
        QHash<int, QByteArray> menu; // index -> name (integer menus: the number)
        int value;
        int presses = 0;
    };

    static constexpr quint32 ledId = V4L2_CID_PRIVATE_BASE + 1;

    explicit FakeUvcCamera(QByteArray card = "USB Microscope", quint32 caps = 0);

    QByteArray card;
    quint32 caps;
    QVector<Format> formats;
    QVector<Control> controls; // in ascending id
    int openError = 0; // errno of open(); 0 opens
    int streamingError = 0; // what the streaming probe answers (EBUSY: in use elsewhere)
    bool gone = false; // every call fails with ENODEV
    QSet<quint32> broken; // S_CTRL fails with EIO, and the value stays

    Control* control(quint32 id);
    int value(quint32 id) { return control(id)->value; }
    int sets = 0; // successful S_CTRL calls

    // The V4L2 answers; 0 or an errno.
    int queryCapability(v4l2_capability& cap) const;
    int enumFormat(v4l2_fmtdesc& format) const;
    int enumFrameSizes(v4l2_frmsizeenum& size) const;
    int enumFrameIntervals(v4l2_frmivalenum& interval) const;
    int queryControl(v4l2_queryctrl& query);
    int queryMenu(v4l2_querymenu& item);
    int getControl(v4l2_control& request);
    int setControl(v4l2_control& request);

private:
    quint32 flagsOf(const Control& c) const;
    const Format::Size* findSize(quint32 fourcc, int width, int height) const;
};

// Opens fake cameras by their /dev path; a path without one is missing (ENOENT).
class FakeV4l2Opener final : public V4l2Opener
{
public:
    std::unique_ptr<V4l2Node> open(const QString& devicePath, int& error) const override;

    QHash<QString, std::shared_ptr<FakeUvcCamera>> cameras;
};
