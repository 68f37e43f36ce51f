# Writes the winnability figures of docs/winnability.tsv (tab-separated, a
# header line, then variant, deals, won, lost, unknown, ... a line) as C++
# initialisers, one { name, deals, won, lost, unknown } a variant, for
# rulepages/winnability.cpp.
#   cmake -DIN=docs/winnability.tsv -DOUT=<file> -P rulepages/winnability.cmake
file(STRINGS ${IN} lines)
list(POP_FRONT lines header)
if(NOT header MATCHES "^variant\tdeals\twon\tlost\tunknown(\t|$)")
  message(FATAL_ERROR "${IN}: the first line is not the header variant, deals, won, lost, unknown")
endif()
set(body "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([^\t]+)\t([0-9]+)\t([0-9]+)\t([0-9]+)\t([0-9]+)(\t|$)")
    message(FATAL_ERROR "${IN}: not a row of figures: ${line}")
  endif()
  string(REPLACE "\"" "\\\"" name "${CMAKE_MATCH_1}")
  string(APPEND body "{\"${name}\", ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}, ${CMAKE_MATCH_5}},\n")
endforeach()
file(WRITE ${OUT}.tmp "${body}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUT}.tmp ${OUT})
