/*
 * Makes the command records known to Qt's meta-type system by name.
 */
#include "pipeline/FrameRecords.h"

void registerFrameRecordTypes()
{
    qRegisterMetaType<ProcessingFlags>("ProcessingFlags");
    qRegisterMetaType<ProcessingSettings>("ProcessingSettings");
    qRegisterMetaType<TaskData>("TaskData");
}
