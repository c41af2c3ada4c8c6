# Media library: catalog start-up and thumbnail making.
add_executable(bench_library ${CMAKE_CURRENT_LIST_DIR}/bench_library.cpp)
target_link_libraries(bench_library PRIVATE kestrova_library)
add_dependencies(benchmarks bench_library)
