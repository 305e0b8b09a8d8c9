# Fails when a lower layer includes a higher one: the engine must not see the
# reports, the user interface or Qt; the reports must not see the user
# interface or Qt. Run as: cmake -DROOT=<dir with engine/ and reports/> -P CheckLayers.cmake
if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: ROOT is not set")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(qt_include "#[ \t]*include[ \t]*<Q[A-Za-z]")
set(rules
  "engine|#[ \t]*include[ \t]*\"(reports|ui|app)/|${qt_include}"
  "reports|#[ \t]*include[ \t]*\"(ui|app)/|${qt_include}")

set(violations "")
foreach(rule IN LISTS rules)
  string(FIND "${rule}" "|" bar)
  string(SUBSTRING "${rule}" 0 ${bar} layer)
  math(EXPR start "${bar} + 1")
  string(SUBSTRING "${rule}" ${start} -1 pattern)
  file(GLOB_RECURSE sources "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" hits REGEX "${pattern}")
    foreach(hit IN LISTS hits)
      file(RELATIVE_PATH shown "${ROOT}" "${source}")
      string(APPEND violations "  ${shown}: ${hit}\n")
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "A layer includes a layer above it:\n${violations}")
endif()
