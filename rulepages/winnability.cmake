# Writes the main winnability table of docs/winnability.md (the one before
# its first "## " section) as C++ initialisers, one
# { name, deals, won, lost, unknown } a variant, for rulepages/winnability.cpp.
#   cmake -DIN=docs/winnability.md -DOUT=<file> -P rulepages/winnability.cmake
file(READ ${IN} text)
string(FIND "${text}" "\n## " end)
if(end GREATER 0)
  string(SUBSTRING "${text}" 0 ${end} text)
endif()
string(REGEX MATCHALL "\n\\| [^|\n]+ \\| [0-9]+ \\| [0-9]+ \\| [0-9]+ \\| [0-9]+ \\|" rows "${text}")
set(body "")
foreach(row IN LISTS rows)
  string(REGEX MATCH "\\| ([^|\n]+) \\| ([0-9]+) \\| ([0-9]+) \\| ([0-9]+) \\| ([0-9]+) \\|" m "${row}")
  string(REPLACE "\"" "\\\"" name "${CMAKE_MATCH_1}")
  string(APPEND body "{\"${name}\", ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}, ${CMAKE_MATCH_5}},\n")
endforeach()
file(WRITE ${OUT}.tmp "${body}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUT}.tmp ${OUT})
