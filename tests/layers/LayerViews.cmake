# Proves that the build refuses an include reaching up a layer: for every layer, a file that
# includes a header of the layer just above it must fail to compile with that layer's include
# path, and the same file must compile with the upper layer's own path (so the failure is the
# layer rule, not a broken header).
#     cmake -DCOMPILER=... -DVIEWS=<build>/layer-views -DSOURCE=<src> -DLAYERS="platform;core;..." -DWORK=<dir> -P LayerViews.cmake
# An entry VIEW:FOLDER names a view whose own headers are in another folder (the tools' view,
# app/tools, holds app/sim and the other tool folders).
list(LENGTH LAYERS count)
math(EXPR last "${count} - 2")
file(MAKE_DIRECTORY ${WORK})
set(failures "")
foreach(i RANGE 0 ${last})
  math(EXPR j "${i} + 1")
  list(GET LAYERS ${i} lower)
  list(GET LAYERS ${j} upper)
  string(REGEX REPLACE ":.*" "" lower ${lower})
  string(REGEX REPLACE ".*:" "" folder ${upper})
  string(REGEX REPLACE ":.*" "" upper ${upper})
  file(GLOB headers RELATIVE ${SOURCE} ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*/*.h)
  list(SORT headers)
  # The first header that compiles on its own with the upper layer's path (some need a system
  # library's include folder that only their own target adds).
  set(header "")
  string(MAKE_C_IDENTIFIER "${lower}_includes_${upper}" probe_name)
  set(probe ${WORK}/${probe_name}.cpp)
  foreach(candidate ${headers})
    file(WRITE ${probe} "#include \"${candidate}\"\n")
    execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I ${VIEWS}/${upper} ${probe}
                    RESULT_VARIABLE accepted OUTPUT_QUIET ERROR_QUIET)
    if(accepted EQUAL 0)
      set(header ${candidate})
      break()
    endif()
  endforeach()
  if(NOT header)
    list(APPEND failures "${upper}: none of its headers compiles with its own include path")
    continue()
  endif()
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I ${VIEWS}/${lower} ${probe}
                  RESULT_VARIABLE refused OUTPUT_QUIET ERROR_QUIET)
  if(refused EQUAL 0)
    list(APPEND failures "${lower} may include ${header}, a header of the layer above it")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "every layer refuses the headers of the layer above it")
