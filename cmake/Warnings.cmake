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

# mirelot_layer(name dir [EXCLUDE regex] [DEPS targets...] [SOURCES files...]): one static
# library for a layer, made of every .cpp below dir plus SOURCES (e.g. generated files).
# A layer with no sources yet is an interface library.
function(mirelot_layer name dir)
  cmake_parse_arguments(L "" "EXCLUDE" "DEPS;SOURCES" ${ARGN})
  mirelot_glob_sources(srcs ${dir})
  if(L_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  list(APPEND srcs ${L_SOURCES})
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${L_DEPS})
    mirelot_target_defaults(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()
