# The engine: Irrlicht 1.8.5 from Debian's source, built with eight texture layers.
# scripts/build-engine.sh makes it once per machine and prints where it lives.
set(VTE_ENGINE_PREFIX "" CACHE PATH "Irrlicht 1.8.5 built with eight texture layers (include/, lib/)")
if(NOT VTE_ENGINE_PREFIX)
  execute_process(
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/build-engine.sh
    OUTPUT_VARIABLE engine_out
    RESULT_VARIABLE engine_rc
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT engine_rc EQUAL 0)
    message(FATAL_ERROR "Building the engine failed (scripts/build-engine.sh)")
  endif()
  string(REGEX REPLACE ".*\n" "" engine_out "${engine_out}")
  set(VTE_ENGINE_PREFIX "${engine_out}" CACHE PATH "" FORCE)
endif()
if(NOT EXISTS "${VTE_ENGINE_PREFIX}/lib/libIrrlicht.a")
  message(FATAL_ERROR "No engine at ${VTE_ENGINE_PREFIX}")
endif()

find_package(OpenGL REQUIRED)
find_package(X11 REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(BZip2 REQUIRED)
find_package(EXPAT REQUIRED)
find_package(Threads REQUIRED)
find_library(PHYSFS_LIBRARY physfs REQUIRED)
find_path(PHYSFS_INCLUDE_DIR physfs.h REQUIRED)

add_library(Irrlicht::Irrlicht STATIC IMPORTED GLOBAL)
set_target_properties(Irrlicht::Irrlicht PROPERTIES
  IMPORTED_LOCATION "${VTE_ENGINE_PREFIX}/lib/libIrrlicht.a"
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${VTE_ENGINE_PREFIX}/include"
  INTERFACE_INCLUDE_DIRECTORIES "${VTE_ENGINE_PREFIX}/include")
target_link_libraries(Irrlicht::Irrlicht INTERFACE
  OpenGL::GL ${X11_Xxf86vm_LIB} X11::X11 ZLIB::ZLIB PNG::PNG JPEG::JPEG BZip2::BZip2)

add_library(PhysFS::PhysFS UNKNOWN IMPORTED GLOBAL)
set_target_properties(PhysFS::PhysFS PROPERTIES
  IMPORTED_LOCATION "${PHYSFS_LIBRARY}"
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${PHYSFS_INCLUDE_DIR}")
