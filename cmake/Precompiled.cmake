# Qt's and OpenCV's headers are most of the work of every compile here. They are parsed once
# per build into a precompiled header that every target reuses. GCC takes a precompiled header
# only from a compile with the same code model, so libraries (-fPIC) and executables (-fPIE)
# each have a carrier target of their own.
#
# kestrova_precompile_all() at the end of the top-level list applies it to every C++ target.
option(PRECOMPILE_HEADERS "Reuse precompiled Qt and OpenCV headers across targets" ON)
if(FUZZ)
  # The fuzz targets are few, and clang's check of a reused header is stricter.
  set(PRECOMPILE_HEADERS OFF)
endif()

set(KESTROVA_PCH_HEADERS
  <algorithm> <functional> <memory> <mutex> <vector>
  <QDebug> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap> <QObject> <QPointer> <QSet>
  <QString> <QStringList> <QTimer> <QVariant> <QVector>
  <QColor> <QImage> <QPainter> <QPixmap>
  <QAction> <QDialog> <QLabel> <QMainWindow> <QMenu> <QWidget>
  <opencv2/core.hpp> <opencv2/imgproc.hpp>)

function(_kestrova_pch_carrier name type)
  set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
  if(type STREQUAL "EXECUTABLE")
    file(WRITE ${source} "// Carries the shared precompiled header.\nint main() { return 0; }\n")
  else()
    file(WRITE ${source} "// Carries the shared precompiled header.\n")
  endif()
  if(type STREQUAL "EXECUTABLE")
    add_executable(${name} EXCLUDE_FROM_ALL ${source})
  else()
    add_library(${name} OBJECT ${source})
  endif()
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  # The header is made with the headers' folders but without the QT_<MODULE>_LIB macros of
  # the modules: GCC takes it only where every macro of its making is defined alike, and not
  # every target links Qt's Gui or Widgets. Every target links Qt's Core.
  target_include_directories(${name} SYSTEM PRIVATE ${OpenCV_INCLUDE_DIRS}
    $<TARGET_PROPERTY:Qt5::Widgets,INTERFACE_INCLUDE_DIRECTORIES>
    $<TARGET_PROPERTY:Qt5::Gui,INTERFACE_INCLUDE_DIRECTORIES>
    $<TARGET_PROPERTY:Qt5::Core,INTERFACE_INCLUDE_DIRECTORIES>)
  target_link_libraries(${name} PRIVATE Qt5::Core)
  target_precompile_headers(${name} PRIVATE ${KESTROVA_PCH_HEADERS})
endfunction()

function(_kestrova_targets_in dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _kestrova_targets_in(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(kestrova_precompile_all)
  if(NOT PRECOMPILE_HEADERS)
    return()
  endif()
  _kestrova_pch_carrier(kestrova_pch_lib OBJECT_LIBRARY)
  _kestrova_pch_carrier(kestrova_pch_exe EXECUTABLE)
  _kestrova_targets_in(${CMAKE_SOURCE_DIR} targets)
  foreach(t ${targets})
    if(t MATCHES "^kestrova_pch_")
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    get_target_property(sources ${t} SOURCES)
    get_target_property(links ${t} LINK_LIBRARIES)
    if(NOT sources OR NOT sources MATCHES "\\.(cpp|cxx|cc)(;|$)" OR NOT links MATCHES "Qt5::|kestrova_")
      continue()
    endif()
    if(type STREQUAL "EXECUTABLE")
      target_precompile_headers(${t} REUSE_FROM kestrova_pch_exe)
    elseif(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_precompile_headers(${t} REUSE_FROM kestrova_pch_lib)
    endif()
  endforeach()
endfunction()
