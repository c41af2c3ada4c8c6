# The style-file reader of the preview window (PenStyle.dat). Included by CMakeLists.txt here
# after add_fuzz_target is defined. Run: fuzz_stylefile -max_total_time=600 <copy of corpus/stylefile>
add_fuzz_target(fuzz_stylefile
  SOURCES fuzz_stylefile.cpp ${PROJECT_SOURCE_DIR}/annotation/DrawingProperty.cpp
    ${PROJECT_SOURCE_DIR}/app/RegularFile.cpp
  INCLUDES ${PROJECT_SOURCE_DIR}
  LIBS Qt5::Gui)
