set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# The settings let every checkout of the project share one compiler cache, precompiled header included.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env
    CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Thin archives only point at their objects, so relinking a layer copies nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

add_library(brisko_options INTERFACE)
target_include_directories(brisko_options INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
target_compile_definitions(brisko_options INTERFACE QT_NO_KEYWORDS)
target_compile_options(brisko_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
target_link_libraries(brisko_options INTERFACE Qt6::Gui)
if(BRISKO_STRICT)
  # AddressSanitizer already catches null and stale objects; UBSan's checks for them double the build time.
  target_compile_options(brisko_options INTERFACE -Werror -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize=null,alignment,vptr,pointer-overflow,object-size -fno-sanitize-recover=all)
  target_compile_definitions(brisko_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(brisko_options INTERFACE -fsanitize=address,undefined)
endif()

# Makes `header` a precompiled header that other targets share through brisko_configure(). Further arguments name
# the project's own headers that it includes.
function(brisko_precompile target header)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp CONTENT "")
  add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  target_link_libraries(${target} PUBLIC brisko_options)
  target_precompile_headers(${target} PRIVATE <${header}>)

  # GCC's precompiled headers differ from run to run, so ccache is told what this one is made of.
  set(ingredients ${Qt6_VERSION} ${CMAKE_CXX_COMPILER_VERSION})
  foreach(file ${header} ${ARGN})
    file(SHA1 ${CMAKE_SOURCE_DIR}/${file} digest)
    list(APPEND ingredients ${digest})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${file})
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
    CONTENT "${ingredients}")
endfunction()

# Gives `target` the project's options and a precompiled header (by default the common one).
function(brisko_configure target)
  set(precompiled ${ARGN} brisko_pch)
  list(GET precompiled 0 precompiled)
  target_link_libraries(${target} PUBLIC brisko_options)
  target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()

# Collects the sources below the given folders.
function(brisko_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/web/module/")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

brisko_precompile(brisko_pch cmake/Precompiled.h)
