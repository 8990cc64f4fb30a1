# Copies each of FILES into GAME_DIR unless a file of that name (in any case) is there:
# the game rewrites these files, and a player's settings and progress must survive a build.
file(GLOB existing RELATIVE ${GAME_DIR} ${GAME_DIR}/*)
string(TOLOWER "${existing}" existing_lower)
foreach(src IN LISTS FILES)
  get_filename_component(name ${src} NAME)
  string(TOLOWER ${name} name_lower)
  list(FIND existing_lower ${name_lower} found)
  if(found EQUAL -1)
    file(COPY_FILE ${src} ${GAME_DIR}/${name})
  endif()
endforeach()
