# Validates the desktop entry, the AppStream metainfo and the built package. Errors fail;
# warnings are printed and let through.
foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI LINTIAN)
  if(NOT ${tool})
    message(FATAL_ERROR "deb-check: ${tool} not found (scripts/install-deps.sh installs it)")
  endif()
endforeach()

function(check title)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(STRIP "${out}" out)
  if(out STREQUAL "")
    set(out "no findings")
  endif()
  message("== ${title}\n${out}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "deb-check: ${title} failed")
  endif()
endfunction()

file(GLOB packages ${PACKAGE_DIR}/${PACKAGE_GLOB})
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "deb-check: expected one ${PACKAGE_GLOB} in ${PACKAGE_DIR}, found ${count}")
endif()
file(SIZE ${packages} size)
message("== ${packages}: ${size} bytes")

check("desktop-file-validate" ${DESKTOP_FILE_VALIDATE} ${DESKTOP_FILE})
check("appstreamcli validate" ${APPSTREAMCLI} validate --no-net ${METAINFO})
# Lintian exits non-zero on errors only; warnings are listed with their tags.
check("lintian" ${LINTIAN} --fail-on error --tag-display-limit 0 ${packages})
