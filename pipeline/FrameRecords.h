#pragma once

#include <QMetaType>
#include <QRect>
#include <QString>

// Command records that travel to the processing thread through queued connections (each
// delivery gets its own copy) and the live view's mouse report. Plain values, no methods.

// Switches of the processing thread's image operations: eight one-byte flags.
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
static_assert(sizeof(ProcessingFlags) == 8, "ProcessingFlags is eight one-byte flags");

// Parameters of the operations. smoothType uses OpenCV's legacy numbering:
// 0 box sum without scaling, 1 box mean, 2 Gaussian, 3 median, 4 bilateral.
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

// Region-of-interest command; selectionBox is in frame pixels.
struct TaskData
{
    QRect selectionBox;
    bool setROIFlag = false;
    bool resetROIFlag = false;
    QString spareText1;
    QString spareText2;
};

// The live view's report of a finished mouse gesture (widget coordinates).
struct MouseData
{
    QRect selectionBox;
    bool leftButtonRelease = false;
    bool rightButtonRelease = false;
};

Q_DECLARE_METATYPE(ProcessingFlags)
Q_DECLARE_METATYPE(ProcessingSettings)
Q_DECLARE_METATYPE(TaskData)

// Registers the three command records under their own names ("ProcessingFlags",
// "ProcessingSettings", "TaskData"); call before the first queued connection that carries them.
void registerFrameRecordTypes();
