# The named-calibrations file (Calibrations.json, and the files the user imports).
# Included by CMakeLists.txt here. Run: fuzz_calibrations -max_total_time=600 <copy of corpus/calibrations>
add_fuzz_target(fuzz_calibrations
  SOURCES fuzz_calibrations.cpp
    ${PROJECT_SOURCE_DIR}/measurement/NamedCalibration.cpp ${PROJECT_SOURCE_DIR}/measurement/NamedCalibration.h
    ${PROJECT_SOURCE_DIR}/app/GlobalSettings.cpp ${PROJECT_SOURCE_DIR}/app/GlobalSettings.h
    ${PROJECT_SOURCE_DIR}/app/IniScreen.cpp ${PROJECT_SOURCE_DIR}/app/IniScreen.h
    ${PROJECT_SOURCE_DIR}/app/RegularFile.cpp
  INCLUDES ${PROJECT_SOURCE_DIR}
  LIBS Qt5::Core)
# The replay too: the environment's leak checking would otherwise win over the target's own
# default (see fuzz_calibrations.cpp for Qt's leak on a key given twice).
set_property(TEST tst_fuzz_calibrations APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
