# Runs the bankwriter program: pack a folder and a file, list the bank, extract every
# member and one member by name in another case, and compare with the originals.
# Called with -DBANKWRITER=<program> -DWORK=<scratch folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/in ${WORK}/out ${WORK}/one)
file(WRITE ${WORK}/in/GAME.VAL "PADS = 6\r\nFIELD_OF_VISION = 60\r\n")
file(WRITE ${WORK}/in/empty.txt "")
string(REPEAT "the wave breaks left " 2000 long)
file(WRITE ${WORK}/in/long.txt "${long}")
file(WRITE ${WORK}/extra.val "extra")

function(run)
  execute_process(COMMAND ${BANKWRITER} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "bankwriter ${ARGN} failed (${rc}): ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(pack ${WORK}/data.bnk ${WORK}/in ${WORK}/extra.val)
run(list ${WORK}/data.bnk)
foreach(name GAME.VAL empty.txt long.txt extra.val)
  if(NOT out MATCHES "${name}")
    message(FATAL_ERROR "list does not show ${name}:\n${out}")
  endif()
endforeach()
run(extract ${WORK}/data.bnk ${WORK}/out)
foreach(name GAME.VAL empty.txt long.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/in/${name}
                  ${WORK}/out/${name} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${name} does not come back unchanged")
  endif()
endforeach()
run(extract ${WORK}/data.bnk ${WORK}/one game.val)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/in/GAME.VAL
                ${WORK}/one/game.val RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "the member asked for in another case does not come back unchanged")
endif()

# Two inputs whose names differ only in case are refused, and no bank is left behind.
file(WRITE ${WORK}/game.val "x")
execute_process(COMMAND ${BANKWRITER} pack ${WORK}/clash.bnk ${WORK}/in ${WORK}/game.val
                RESULT_VARIABLE rc ERROR_QUIET)
if(rc EQUAL 0 OR EXISTS ${WORK}/clash.bnk)
  message(FATAL_ERROR "names that differ only in case were packed")
endif()
