# Camera pipeline figures: processing pass, frame queue, H.264 recording, live-view gaps.
add_executable(bench_pipeline ${CMAKE_CURRENT_LIST_DIR}/bench_pipeline.cpp)
target_link_libraries(bench_pipeline PRIVATE kestrova_pipeline kestrova_testcamera Qt5::Core Qt5::Gui)
add_dependencies(benchmarks bench_pipeline)
# The live pipeline's figures beside their goals: processing, painting, latency, recording.
add_executable(bench_goals ${CMAKE_CURRENT_LIST_DIR}/bench_goals.cpp)
target_link_libraries(bench_goals PRIVATE kestrova_startup kestrova_mainwindow kestrova_resources kestrova_library
  kestrova_pipeline kestrova_testcamera Qt5::Widgets Qt5::Test)
add_dependencies(benchmarks bench_goals)
