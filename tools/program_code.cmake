# For the tools that build the main program's own code into a program of their
# own: the language settings that code needs, and its sources and headers, all
# but its main(). Include it after setting VELARNIX_ROOT.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_AUTOMOC ON)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()

file(GLOB VELARNIX_CORE_SOURCES CONFIGURE_DEPENDS
  ${VELARNIX_ROOT}/platform/*.cpp
  ${VELARNIX_ROOT}/shell/*.cpp
  ${VELARNIX_ROOT}/query/*.cpp
  ${VELARNIX_ROOT}/reference/*.cpp
  ${VELARNIX_ROOT}/calculator/*.cpp
  ${VELARNIX_ROOT}/answer/*.cpp)
list(REMOVE_ITEM VELARNIX_CORE_SOURCES ${VELARNIX_ROOT}/shell/main.cpp)
file(GLOB VELARNIX_CORE_HEADERS CONFIGURE_DEPENDS
  ${VELARNIX_ROOT}/platform/*.h
  ${VELARNIX_ROOT}/shell/*.h
  ${VELARNIX_ROOT}/query/*.h
  ${VELARNIX_ROOT}/reference/*.h
  ${VELARNIX_ROOT}/calculator/*.h
  ${VELARNIX_ROOT}/answer/*.h)
