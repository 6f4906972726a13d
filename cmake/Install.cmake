# SPDX-License-Identifier: MIT
# The install layout. Each program lies in lib/velkora beside the table it reads, with a
# relative link in bin; the table itself, being data, is in share/velkora. Desktop entry, icons
# and metainfo all carry the one application id.
set(VELKORA_APP_ID io.github.velkora.Velkora)
set(VELKORA_PROGRAM_DIR lib/velkora)
set(VELKORA_DATA_DIR share/velkora)
set(VELKORA_DOC_DIR share/doc/velkora)
# Every earlier edition's published files, in a folder of their own beside the programs.
set(VELKORA_EDITIONS_DIR editions)

# Installs the program target Name: the binary in lib/velkora, the link bin/Name and the man
# page Name.1 from the calling folder. Every installed program goes through here, and the
# install tests read the list VELKORA_INSTALLED_PROGRAMS.
function(velkora_install_program Name)
  install(TARGETS ${Name} RUNTIME DESTINATION ${VELKORA_PROGRAM_DIR})
  velkora_install_link(bin ${Name} ../${VELKORA_PROGRAM_DIR}/${Name})
  velkora_install_gzip(${CMAKE_CURRENT_SOURCE_DIR}/${Name}.1 share/man/man1)
  set_property(GLOBAL APPEND PROPERTY VELKORA_INSTALLED_PROGRAMS ${Name})
endfunction()

# Installs Directory/Name as a symbolic link to Target, which is relative to Directory.
function(velkora_install_link Directory Name Target)
  set(Link ${PROJECT_BINARY_DIR}/links/${Directory}/${Name})
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links/${Directory})
  file(CREATE_LINK ${Target} ${Link} SYMBOLIC)
  install(FILES ${Link} DESTINATION ${Directory})
endfunction()

# Installs File compressed as Debian wants it (gzip -9, no name or time stamp: reproducible).
function(velkora_install_gzip File Destination)
  get_filename_component(Name ${File} NAME)
  set(Compressed ${PROJECT_BINARY_DIR}/gzip/${Name}.gz)
  add_custom_command(OUTPUT ${Compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/gzip
    COMMAND gzip -9 -n -c ${File} > ${Compressed}
    DEPENDS ${File})
  string(MAKE_C_IDENTIFIER ${Name} Target)
  add_custom_target(gzip_${Target} ALL DEPENDS ${Compressed})
  install(FILES ${Compressed} DESTINATION ${Destination})
endfunction()

# The published files of the evaluation, each under the name the programs look for beside
# themselves: "published file:name" pairs.
set(VELKORA_SHIPPED_TABLES
    mass.mas20.txt:MassTable.dat
    rct1.mas20.txt:ReactionTable1.dat
    rct2_1.mas20.txt:ReactionTable2.dat
    nubase_4.mas20.txt:NubaseTable.dat)

foreach(Pair ${VELKORA_SHIPPED_TABLES})
  string(REPLACE ":" ";" Pair ${Pair})
  list(GET Pair 0 Published)
  list(GET Pair 1 Name)
  install(FILES ${PROJECT_SOURCE_DIR}/data/${Published} DESTINATION ${VELKORA_DATA_DIR}
          RENAME ${Name})
  velkora_install_link(${VELKORA_PROGRAM_DIR} ${Name} ../../${VELKORA_DATA_DIR}/${Name})
endforeach()

# Every edition's files as published, without their sums: the earlier ones, and 2020's under
# their published names too, so that the edition of 2020 is the published one whatever tables
# a user puts beside the programs.
file(GLOB VELKORA_EDITION_FILES ${PROJECT_SOURCE_DIR}/data/editions/*)
list(FILTER VELKORA_EDITION_FILES EXCLUDE REGEX "\\.sha256$")
foreach(Pair ${VELKORA_SHIPPED_TABLES})
  string(REPLACE ":" ";" Pair ${Pair})
  list(GET Pair 0 Published)
  list(APPEND VELKORA_EDITION_FILES ${PROJECT_SOURCE_DIR}/data/${Published})
endforeach()
install(FILES ${VELKORA_EDITION_FILES} DESTINATION ${VELKORA_DATA_DIR}/${VELKORA_EDITIONS_DIR})
velkora_install_link(${VELKORA_PROGRAM_DIR} ${VELKORA_EDITIONS_DIR}
                     ../../${VELKORA_DATA_DIR}/${VELKORA_EDITIONS_DIR})

# A target that puts every shipped table into Directory, except where a table of that name is
# there already: a user's table is never replaced. The editions, which are no user's, are copied
# into their folder there whenever they differ. Checked on every build.
function(velkora_place_tables Target Directory)
  set(Commands)
  foreach(Pair ${VELKORA_SHIPPED_TABLES})
    string(REPLACE ":" ";" Pair ${Pair})
    list(GET Pair 0 Published)
    list(GET Pair 1 Name)
    list(APPEND Commands COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/data/${Published}
         -DDESTINATION=${Directory}/${Name} -P ${PROJECT_SOURCE_DIR}/cmake/PlaceTable.cmake)
  endforeach()
  list(APPEND Commands
       COMMAND ${CMAKE_COMMAND} -E make_directory ${Directory}/${VELKORA_EDITIONS_DIR}
       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VELKORA_EDITION_FILES}
               ${Directory}/${VELKORA_EDITIONS_DIR})
  add_custom_target(${Target} ALL ${Commands} VERBATIM)
endfunction()
install(FILES ${PROJECT_SOURCE_DIR}/data/${VELKORA_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${VELKORA_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/icons/hicolor DESTINATION share/icons)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${VELKORA_DOC_DIR})
velkora_install_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${VELKORA_DOC_DIR})
