#pragma once

#include <QtGlobal>

// KESTROVA_EXPECT(cond) is for guards that meet a state which should be impossible: when cond
// is false it writes "WARNING: <file>:<line>: expected <cond>" and yields false, so the caller
// can still recover (usually by returning), while the test support fails any test that makes
// such a line. Not for bad input from the user or from files: those are ordinary outcomes.
//     if (!KESTROVA_EXPECT(controller))
//         return;
#define KESTROVA_EXPECT(cond)                                                                                          \
    (static_cast<bool>(cond) ? true                                                                                    \
                             : (QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO)                                        \
                                    .warning("WARNING: %s:%d: expected %s", __FILE__, __LINE__, #cond),                \
                                false))
