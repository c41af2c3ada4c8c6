# The density field reader and rewriter of JPEG, PNG, TIFF and BMP pictures. Included by
# CMakeLists.txt here. Run: fuzz_density -max_total_time=600 <copy of corpus/density>
add_fuzz_target(fuzz_density
  SOURCES fuzz_density.cpp ${PROJECT_SOURCE_DIR}/measurement/PictureDensity.cpp
  INCLUDES ${PROJECT_SOURCE_DIR}
  LIBS Qt5::Core)
