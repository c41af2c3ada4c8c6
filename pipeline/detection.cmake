# Microscope detection (USB identity to capture-device index) over the platform layer.
target_sources(kestrova_pipeline PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MicroscopeDetection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MicroscopeDetection.h)
target_link_libraries(kestrova_pipeline PUBLIC kestrova_platform)
