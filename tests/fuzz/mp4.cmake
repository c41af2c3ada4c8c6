# The box layout of recordings, as the library and the recovery of cut-off recordings read it.
# Included by CMakeLists.txt here. Run: fuzz_mp4 -max_total_time=600 <copy of corpus/mp4>
add_fuzz_target(fuzz_mp4
  SOURCES fuzz_mp4.cpp ${PROJECT_SOURCE_DIR}/pipeline/Mp4Fragments.cpp ${PROJECT_SOURCE_DIR}/pipeline/Mp4Fragments.h
  INCLUDES ${PROJECT_SOURCE_DIR}
  LIBS Qt5::Core)
