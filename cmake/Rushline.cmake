# Shared build rules: warnings, sanitizers, the layer targets and the include check.

set(RUSHLINE_GAME_LAYERS core runner track pursuit frontend progression missions online localization ads)

add_library(rushline_options INTERFACE)
target_compile_options(rushline_options INTERFACE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
if(RUSHLINE_WERROR)
  target_compile_options(rushline_options INTERFACE -Werror)
endif()
if(RUSHLINE_SANITIZE)
  # Line tables are all a sanitizer report needs; full debug info would more than double the
  # size of this second build folder.
  target_compile_options(rushline_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -g1)
  target_link_options(rushline_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(rushline_options INTERFACE ${PROJECT_SOURCE_DIR})

# Which top-level folders a folder may include from. Arrows point down only.
set(RUSHLINE_ALLOWED_platform platform)
foreach(layer IN LISTS RUSHLINE_GAME_LAYERS)
  set(RUSHLINE_ALLOWED_${layer} platform ${RUSHLINE_GAME_LAYERS} server)
endforeach()
set(RUSHLINE_ALLOWED_content platform content ${RUSHLINE_GAME_LAYERS})
set(RUSHLINE_ALLOWED_app platform content app server ${RUSHLINE_GAME_LAYERS})
set(RUSHLINE_ALLOWED_server server)
set(RUSHLINE_ALL_FOLDERS platform content app server ${RUSHLINE_GAME_LAYERS})

# Fails the configure step when a file includes a header from a layer above its own.
# The game layers may reach the server folder only for its shared protocol header.
function(rushline_check_includes folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  foreach(f IN LISTS files)
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+)/.*" "\\1" top "${line}")
      list(FIND RUSHLINE_ALL_FOLDERS ${top} known)
      if(known EQUAL -1)
        continue()
      endif()
      list(FIND RUSHLINE_ALLOWED_${folder} ${top} ok)
      if(ok EQUAL -1)
        message(FATAL_ERROR "${f}: '${folder}' may not include from '${top}': ${line}")
      endif()
      # app/ embeds the server, so it may include any of its headers.
      if(NOT folder STREQUAL "server" AND NOT folder STREQUAL "app" AND top STREQUAL "server"
         AND NOT line MATCHES "server/protocol\\.h")
        message(FATAL_ERROR "${f}: only server/protocol.h may be included from the server: ${line}")
      endif()
    endforeach()
  endforeach()
endfunction()

# A game folder: a static library of every .cpp under it (an interface target while it is empty).
function(rushline_layer layer)
  rushline_check_includes(${layer})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${layer}/*.cpp)
  if(srcs)
    add_library(rushline_${layer} STATIC ${srcs})
    target_link_libraries(rushline_${layer} PUBLIC rushline_platform rushline_options)
  else()
    add_library(rushline_${layer} INTERFACE)
    target_link_libraries(rushline_${layer} INTERFACE rushline_platform rushline_options)
  endif()
endfunction()

# The game folders call each other (one layer), so each links all the others; CMake repeats
# cyclic static libraries on the link line.
function(rushline_game_links)
  set(static_layers)
  foreach(layer IN LISTS RUSHLINE_GAME_LAYERS)
    get_target_property(type rushline_${layer} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND static_layers rushline_${layer})
    endif()
  endforeach()
  foreach(t IN LISTS static_layers)
    set(others ${static_layers})
    list(REMOVE_ITEM others ${t})
    if(others)
      target_link_libraries(${t} PUBLIC ${others})
    endif()
  endforeach()
  add_library(rushline_game INTERFACE)
  foreach(layer IN LISTS RUSHLINE_GAME_LAYERS)
    target_link_libraries(rushline_game INTERFACE rushline_${layer})
  endforeach()
endfunction()
