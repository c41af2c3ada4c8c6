# The settings store and the branding file, as the settings singleton reads them at start.
# Included by CMakeLists.txt here. Run: fuzz_settings -max_total_time=600 <copy of corpus/settings>
add_fuzz_target(fuzz_settings
  SOURCES fuzz_settings.cpp ${PROJECT_SOURCE_DIR}/app/GlobalSettings.cpp ${PROJECT_SOURCE_DIR}/app/GlobalSettings.h
          ${PROJECT_SOURCE_DIR}/app/IniScreen.cpp ${PROJECT_SOURCE_DIR}/app/IniScreen.h ${PROJECT_SOURCE_DIR}/app/RegularFile.cpp
  INCLUDES ${PROJECT_SOURCE_DIR}
  LIBS Qt5::Core kestrova_testsupport)
