# Puts the generated media into the game folder: packed into media banks when a bank writer
# is given, else as loose files. Run by the media step with -DSTAGE, -DGAME, -DLIST and
# -DBANKWRITER (empty for loose files).
file(STRINGS ${LIST} names)

# Files this step put into the game folder before and no longer makes are taken away, so a
# renamed or dropped file cannot linger and be found in place of a bank member.
if(EXISTS ${LIST}.installed)
  file(STRINGS ${LIST}.installed before)
  list(REMOVE_ITEM before ${names})
  foreach(name IN LISTS before)
    file(REMOVE ${GAME}/${name})
  endforeach()
endif()

if(BANKWRITER)
  # One bank per kind of file, so a patch bank or a loose file can replace any one member.
  set(groups sounds pictures models)
  foreach(name IN LISTS names)
    string(TOLOWER "${name}" lower)
    if(lower MATCHES "\\.wav$")
      list(APPEND sounds ${STAGE}/${name})
    elseif(lower MATCHES "\\.(png|bmp|fnt|mad)$")
      list(APPEND pictures ${STAGE}/${name})
    else()
      list(APPEND models ${STAGE}/${name})
    endif()
    # A loose copy left from a build without banks would hide the bank's member.
    file(REMOVE ${GAME}/${name})
  endforeach()
  foreach(group IN LISTS groups)
    if(${group})
      execute_process(COMMAND ${BANKWRITER} pack ${GAME}/${group}.bnk ${${group}}
                      RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "packing ${group}.bnk failed")
      endif()
    endif()
  endforeach()
else()
  foreach(name IN LISTS names)
    file(COPY_FILE ${STAGE}/${name} ${GAME}/${name} ONLY_IF_DIFFERENT)
  endforeach()
  file(REMOVE ${GAME}/sounds.bnk ${GAME}/pictures.bnk ${GAME}/models.bnk)
endif()
file(COPY_FILE ${LIST} ${LIST}.installed)
