# Runs one of the generators in tools/ into a fresh folder and compares what it writes with the committed
# data folder, byte for byte. Fails naming the first file (in path order) that differs, that the generator
# makes and data/ lacks, or that data/ holds and the generator no longer makes, with the count of the
# others and the command that writes them again.
#
#   cmake -DNAME=<generator> -DGENERATOR=<program> -DDATA=<data folder> -DWORK=<scratch folder>
#         -DARGS=<arguments> -DCOMPARE=<paths> [-DINPUTS=<paths>] -P CheckGenerator.cmake
#
# Lists are joined with "|". In ARGS, @OUT@ stands for the folder the generator writes into. COMPARE names
# the files and folders (relative to both folders) to compare; INPUTS names those copied from the data
# folder into the scratch folder first (what the generator reads).
cmake_minimum_required(VERSION 3.25)

foreach(var NAME GENERATOR DATA WORK ARGS COMPARE)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "CheckGenerator.cmake: -D${var}=... is missing")
  endif()
endforeach()
foreach(var ARGS COMPARE INPUTS)
  string(REPLACE "|" ";" ${var} "${${var}}")
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(input IN LISTS INPUTS)
  get_filename_component(parent "${WORK}/${input}" DIRECTORY)
  file(COPY "${DATA}/${input}" DESTINATION "${parent}")
endforeach()

set(runArgs ${ARGS})
list(TRANSFORM runArgs REPLACE "@OUT@" "${WORK}")
execute_process(COMMAND "${GENERATOR}" ${runArgs} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NAME} failed (${rc}): ${err}")
endif()

get_filename_component(dataName "${DATA}" NAME)
set(problems "")
foreach(path IN LISTS COMPARE)
  if(IS_DIRECTORY "${WORK}/${path}" OR IS_DIRECTORY "${DATA}/${path}")
    file(GLOB_RECURSE made RELATIVE "${WORK}" "${WORK}/${path}/*")
    file(GLOB_RECURSE kept RELATIVE "${DATA}" "${DATA}/${path}/*")
    set(files ${made} ${kept})
  elseif(EXISTS "${WORK}/${path}" OR EXISTS "${DATA}/${path}")
    set(files "${path}")
  else()
    set(files "")
  endif()
  if(files STREQUAL "")
    list(APPEND problems "${dataName}/${path}: neither ${NAME} nor the data folder has it")
    continue()
  endif()
  list(REMOVE_DUPLICATES files)
  list(SORT files)
  foreach(file IN LISTS files)
    if(NOT EXISTS "${DATA}/${file}")
      list(APPEND problems "${dataName}/${file} is missing: ${NAME} makes it")
    elseif(NOT EXISTS "${WORK}/${file}")
      list(APPEND problems "${dataName}/${file} is not made by ${NAME} any more")
    else()
      execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/${file}" "${DATA}/${file}"
                      RESULT_VARIABLE same OUTPUT_QUIET ERROR_QUIET)
      if(NOT same EQUAL 0)
        list(APPEND problems "${dataName}/${file} differs from what ${NAME} makes")
      endif()
    endif()
  endforeach()
endforeach()

list(LENGTH problems count)
if(count GREATER 0)
  list(GET problems 0 first)
  if(count GREATER 1)
    math(EXPR others "${count} - 1")
    string(APPEND first " (and ${others} more)")
  endif()
  set(regenerate ${ARGS})
  list(TRANSFORM regenerate REPLACE "@OUT@" "${DATA}")
  list(JOIN regenerate " " regenerate)
  message(FATAL_ERROR "${first}\nto write them again: ${GENERATOR} ${regenerate}\n"
                      "(what ${NAME} made is in ${WORK})")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "${NAME} makes the data folder's files byte for byte")
