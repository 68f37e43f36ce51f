# marquell-cli export and stats on a made-up user: settings and data folders
# pointed at WORK through the XDG variables.
file(REMOVE_RECURSE "${WORK}")
set(conf "${WORK}/config/Orvane/Marquell 5.0.conf")
set(dir "${WORK}/data/Orvane/Marquell 5.0")
file(WRITE "${conf}" "[Users]\n1=Ann\n2=Bob\n100=Ann\n")
file(WRITE "${dir}/Ann.sre"
  "\"12/15/26 23:59:00\",\"Klondike\",815,10,30,100,1\r\n"
  "not a score line\r\n"
  "\"12/16/26 09:00:00\",\"Yukon\",\"00123\",11,41,-20,0\r\n")
file(WRITE "${dir}/Bob.sre" "\"12/16/26 10:00:00\",\"Spider\",7,3600,1,5,0\r\n")

function(run_cli out_var err_var code_var)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "XDG_CONFIG_HOME=${WORK}/config" "XDG_DATA_HOME=${WORK}/data"
            LC_ALL=C ${CLI} ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
  set(${code_var} "${code}" PARENT_SCOPE)
endfunction()

run_cli(out err code stats)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "stats failed (${code}): ${err}")
endif()
set(want "Games Played : 3\nGames Won : 1\nGames Lost : 2\nTotal Moves : 72\nTotal Score : 85\n"
         "Total Time : 1:00:21\nMoves Per Game : 24\nScore Per Game : 28\n"
         "Time Per Game : 0:20:07\nGames Per Hour : 2\nMoves Per Hour : 71\n"
         "Score Per Hour : 84\nWinning Percentage : 33.33%\n")
string(JOIN "" want ${want})
if(NOT out STREQUAL want)
  message(FATAL_ERROR "stats printed:\n${out}\nexpected:\n${want}")
endif()
if(NOT err MATCHES "1 score lines were not readable")
  message(FATAL_ERROR "stats did not report the skipped line: ${err}")
endif()

run_cli(out err code export "${WORK}/Scoreboard")
if(NOT code EQUAL 0 OR NOT out STREQUAL "Statistics Successfully Exported to ${WORK}/Scoreboard\n")
  message(FATAL_ERROR "export (${code}) printed: ${out}${err}")
endif()
file(READ "${WORK}/Scoreboard" report)
file(READ "${WORK}/Scoreboard" head LIMIT 26 HEX)
if(NOT head STREQUAL "4d61727175656c6c20352e302053636f726520426f6172640d0a")
  message(FATAL_ERROR "the report does not start with its title and CR LF: ${head}")
endif()
foreach(part "Created By    Ann" "Bob            1             0             1            1:00:00"
             "     00123" "1:00:00      7 ")
  string(FIND "${report}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the report lacks \"${part}\":\n${report}")
  endif()
endforeach()

# An existing file is replaced only with --force; the program's own files never.
file(WRITE "${WORK}/Scoreboard" "an older report\n")
run_cli(out err code export "${WORK}/Scoreboard")
file(READ "${WORK}/Scoreboard" kept)
if(NOT code EQUAL 1 OR NOT err MATCHES "exists; add --force" OR NOT kept STREQUAL "an older report\n")
  message(FATAL_ERROR "export over an existing file gave ${code}: ${out}${err}")
endif()
run_cli(out err code export "${WORK}/Scoreboard" --force)
file(READ "${WORK}/Scoreboard" replaced)
string(SUBSTRING "${replaced}" 0 24 replaced)
if(NOT code EQUAL 0 OR NOT replaced STREQUAL "Marquell 5.0 Score Board")
  message(FATAL_ERROR "export --force gave ${code}: ${out}${err}")
endif()
file(READ "${dir}/Ann.sre" ann_before)
foreach(own "${dir}/Ann.sre" "${dir}/../Marquell 5.0/Bob.sre" "${dir}/new.txt")
  run_cli(out err code export "${own}" --force)
  if(NOT code EQUAL 1 OR NOT err MATCHES "data folder")
    message(FATAL_ERROR "export to ${own} gave ${code}: ${out}${err}")
  endif()
endforeach()
file(READ "${dir}/Ann.sre" ann_after)
if(NOT ann_after STREQUAL ann_before)
  message(FATAL_ERROR "export changed a score file")
endif()

# Nor the settings file, its folder or the temporary names written there,
# however the path is spelt: through a link, with "..", with or without --force.
file(READ "${conf}" conf_before)
file(CREATE_LINK "${conf}" "${WORK}/link-to-settings" SYMBOLIC)
file(CREATE_LINK "${WORK}/config/Orvane" "${WORK}/link-to-settings-folder" SYMBOLIC)
foreach(own "${conf}" "${WORK}/config/Orvane/../Orvane/Marquell 5.0.conf"
            "${WORK}/link-to-settings" "${WORK}/link-to-settings-folder/Marquell 5.0.conf"
            "${WORK}/config/Orvane/Marquell 5.0.conf.lock"
            "${WORK}/config/Orvane/Marquell 5.0.conf.Ab1234" "${WORK}/config/Orvane")
  foreach(force "" "--force")
    run_cli(out err code export "${own}" ${force})
    if(NOT code EQUAL 1 OR NOT err MATCHES "settings folder")
      message(FATAL_ERROR "export to ${own} ${force} gave ${code}: ${out}${err}")
    endif()
  endforeach()
endforeach()
foreach(own "${WORK}/data/Orvane" "${WORK}/data/Orvane/other.txt")
  run_cli(out err code export "${own}" --force)
  if(NOT code EQUAL 1 OR NOT err MATCHES "data folder")
    message(FATAL_ERROR "export to ${own} gave ${code}: ${out}${err}")
  endif()
endforeach()
file(READ "${conf}" conf_after)
if(NOT conf_after STREQUAL conf_before)
  message(FATAL_ERROR "export changed the settings file:\n${conf_after}")
endif()
file(GLOB strays "${WORK}/config/Orvane/*")
if(NOT strays STREQUAL "${conf}")
  message(FATAL_ERROR "export left files in the settings folder: ${strays}")
endif()

# An over-long line is skipped as it is read.
file(WRITE "${dir}/Bob.sre" "\"12/16/26 10:00:00\",\"Spider\",7,3600,1,5,0\r\n")
string(REPEAT "K" 100000 long)
file(APPEND "${dir}/Bob.sre" "\"12/16/26\",\"${long}\",1,1,1,1,1\r\n"
  "\"12/17/26 10:00:00\",\"Spider\",8,10,1,5,1\r\n")
run_cli(out err code stats)
if(NOT code EQUAL 0 OR NOT out MATCHES "Games Played : 4" OR NOT err MATCHES "2 score lines")
  message(FATAL_ERROR "stats over a long line gave ${code}: ${out}${err}")
endif()

run_cli(out err code export "${WORK}/no/such/folder/report.txt")
if(NOT code EQUAL 1 OR NOT err MATCHES "could not be exported")
  message(FATAL_ERROR "export to a missing folder gave ${code}: ${out}${err}")
endif()
run_cli(out err code stats extra)
if(NOT code EQUAL 2)
  message(FATAL_ERROR "stats with an argument should exit 2, got ${code}")
endif()
message(STATUS "cli scores tests passed")
