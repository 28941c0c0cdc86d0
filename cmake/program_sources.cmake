# The main program's sources and headers, all but its main(), for every build
# that compiles the program's code (the program and its tests, the fuzz
# targets, the tools). Each subsystem keeps its sources in its own folder; new
# files are picked up without touching this list. Include it after setting
# VELARNIX_ROOT.
set(VELARNIX_CODE_FOLDERS platform shell query reference calculator answer)
set(VELARNIX_CORE_SOURCES)
set(VELARNIX_CORE_HEADERS)
foreach(folder IN LISTS VELARNIX_CODE_FOLDERS)
  file(GLOB sources CONFIGURE_DEPENDS ${VELARNIX_ROOT}/${folder}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${VELARNIX_ROOT}/${folder}/*.h)
  list(APPEND VELARNIX_CORE_SOURCES ${sources})
  list(APPEND VELARNIX_CORE_HEADERS ${headers})
endforeach()
list(REMOVE_ITEM VELARNIX_CORE_SOURCES ${VELARNIX_ROOT}/shell/main.cpp)
