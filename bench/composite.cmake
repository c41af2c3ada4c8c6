# Focus stacking and stitching through the real program, beside enfuse + align_image_stack
# when they are installed (bench/install-anchors.sh, run by `make bench`, tries to add them).
add_executable(bench_composite ${CMAKE_CURRENT_LIST_DIR}/bench_composite.cpp)
target_link_libraries(bench_composite PRIVATE kestrova_syntheticscenes opencv_imgcodecs opencv_stitching Qt5::Core)
target_compile_definitions(bench_composite PRIVATE KESTROVA_EXE="$<TARGET_FILE:kestrova>")
add_dependencies(bench_composite kestrova)
add_dependencies(benchmarks bench_composite)
