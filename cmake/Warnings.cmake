# mirelot_target_defaults(target): warnings, sanitizers and the include root for our own targets.
function(mirelot_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
    -Wnon-virtual-dtor -Wno-missing-field-initializers)
  if(MIRELOT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(MIRELOT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# mirelot_glob_sources(var dir): every .cpp below dir, re-checked at each build.
function(mirelot_glob_sources var dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# mirelot_include_root(target folder): the include root that shows only <folder>/ of the
# sources, so a layer sees itself and, through what it links, the layers below it, never one
# above. (A folder of links in the build tree; includes stay "engine/core/Log.h".)
function(mirelot_include_root out folder)
  set(stage ${CMAKE_BINARY_DIR}/include/${folder})
  if(NOT EXISTS ${stage}/${folder})
    file(MAKE_DIRECTORY ${stage})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${stage}/${folder} SYMBOLIC)
  endif()
  set(${out} ${stage} PARENT_SCOPE)
endfunction()

# mirelot_layer(name dir [EXCLUDE regex] [DEPS targets...] [SOURCES files...] [GENERATED]): one
# static library for a layer, made of every .cpp below dir plus SOURCES (e.g. generated files),
# exposing only its own top folder (and, with GENERATED, the generated sources) to its users.
# A layer with no sources yet is an interface library.
function(mirelot_layer name dir)
  cmake_parse_arguments(L "GENERATED" "EXCLUDE" "DEPS;SOURCES" ${ARGN})
  mirelot_glob_sources(srcs ${dir})
  if(L_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  list(APPEND srcs ${L_SOURCES})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
  string(REGEX REPLACE "/.*" "" top "${rel}")
  mirelot_include_root(root ${top})
  set(roots ${root})
  if(L_GENERATED)
    list(APPEND roots ${CMAKE_BINARY_DIR}/generated)
  endif()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${roots})
    target_link_libraries(${name} PUBLIC ${L_DEPS})
    mirelot_target_defaults(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${roots})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()
