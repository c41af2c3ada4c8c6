#pragma once

#include <QMetaType>
#include <QRect>
#include <QString>

// Value records that travel to the processing thread (queued, copied on every delivery)
// and out of the live view. Plain data on purpose: no methods, no shared state.

struct ProcessingFlags
{
    bool spareFlag0 = false;
    bool smoothOn = false;
    bool dilateOn = false;
    bool erodeOn = false;
    bool flipOn = false;
    bool spareFlag5 = false;
    bool dateTimeOn = false;
    bool spareFlag7 = false;
};

struct ProcessingSettings
{
    int smoothType = 2;
    int smoothSize1 = 3;
    int smoothSize2 = 0;
    double smoothSigma1 = 0.0;
    double smoothSigma2 = 0.0;
    int dilateIterations = 1;
    int erodeIterations = 1;
    int flipMode = 0;
    double threshold1 = 10.0;
    double threshold2 = 100.0;
    int apertureSize = 3;
};

struct TaskData
{
    QRect selectionBox;
    bool setROIFlag = false;
    bool resetROIFlag = false;
    QString spareText1;
    QString spareText2;
};

struct MouseData
{
    QRect selectionBox;
    bool leftButtonRelease = false;
    bool rightButtonRelease = false;
};

Q_DECLARE_METATYPE(ProcessingFlags)
Q_DECLARE_METATYPE(ProcessingSettings)
Q_DECLARE_METATYPE(TaskData)
Q_DECLARE_METATYPE(MouseData)
