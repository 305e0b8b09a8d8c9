# Fails when a lower layer includes a higher one: the engine must not see the
# reports, the user interface or Qt; the reports must not see the user
# interface or Qt. Inside the user interface the folders are layered too:
# the platform layer sees no other folder, the shared widgets see only the
# platform, the area folders (one per menu area, which may use each other's
# forms) see no main window, and the main window sees everything.
# Run as: cmake -DROOT=<dir with engine/, reports/ and ui/> -P CheckLayers.cmake
if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: ROOT is not set")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(ui_areas setup draft players scoring kitty reports)
list(JOIN ui_areas "|" areas)

set(qt_include "#[ \t]*include[ \t]*<Q[A-Za-z]")
set(ui_include "#[ \t]*include[ \t]*\"(app|ui/")
set(rules
  "engine|#[ \t]*include[ \t]*\"(reports|ui|app)/|${qt_include}"
  "reports|#[ \t]*include[ \t]*\"(ui|app)/|${qt_include}"
  "ui/platform|${ui_include}(widgets|${areas}|main))/"
  "ui/widgets|${ui_include}(${areas}|main))/")
foreach(area IN LISTS ui_areas)
  list(APPEND rules "ui/${area}|${ui_include}main)/")
endforeach()
list(APPEND rules "ui/main|#[ \t]*include[ \t]*\"app/")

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

# A user interface folder outside the order would escape the check.
file(GLOB ui_entries LIST_DIRECTORIES true "${ROOT}/ui/*")
foreach(entry IN LISTS ui_entries)
  get_filename_component(folder "${entry}" NAME)
  if(IS_DIRECTORY "${entry}" AND NOT folder MATCHES "^(platform|widgets|${areas}|main)$")
    string(APPEND violations "  ui/${folder}: a folder outside the order platform, widgets, areas, main\n")
  endif()
endforeach()

if(violations)
  message(FATAL_ERROR "A layer includes a layer above it:\n${violations}")
endif()
