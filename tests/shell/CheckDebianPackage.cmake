# Packs the build with `cpack -G DEB` into WORK and fails when lintian finds an error or a warning in the
# package (informational tags are a distribution's choice, not faults, but for the sections Debian's own
# strip removes), when a package is named twice among its dependencies, or when the metainfo's newest
# release is not the changelog's.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${WORK}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB packages ${WORK}/*.deb)
if(NOT result EQUAL 0 OR NOT packages)
    message(FATAL_ERROR "cpack made no package: ${output}")
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --display-info --tag-display-limit 0 ${packages}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian found errors or warnings in ${packages}")
endif()
if(output MATCHES "binary-has-unneeded-section")
    message(FATAL_ERROR "${packages} keeps sections that Debian's strip removes")
endif()

# Each package once, whether this project's list or dpkg-shlibdeps named it.
execute_process(COMMAND ${DPKG_DEB} --field ${packages} Depends OUTPUT_VARIABLE depends COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\\([^)]*\\)" "" depends "${depends}")
string(REGEX REPLACE "[ \n]" "" depends "${depends}")
string(REPLACE "," ";" depends "${depends}")
set(named)
foreach(package IN LISTS depends)
    list(FIND named ${package} seen)
    if(NOT seen EQUAL -1)
        message(FATAL_ERROR "${package} is named twice among the dependencies of ${packages}")
    endif()
    list(APPEND named ${package})
endforeach()

# The metainfo's newest release is the changelog's newest entry: the same version on the same day.
execute_process(COMMAND ${DPKG_DEB} --extract ${packages} ${WORK}/root COMMAND_ERROR_IS_FATAL ANY)
file(READ ${WORK}/root/usr/share/metainfo/com.keystrel.Keystrel.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\" date=\"([^\"]+)\"")
    message(FATAL_ERROR "The metainfo names no release")
endif()
set(release "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
execute_process(COMMAND ${GZIP} -dc ${WORK}/root/usr/share/doc/keystrel/changelog.gz OUTPUT_VARIABLE changelog
    COMMAND_ERROR_IS_FATAL ANY)
# Its first line names the version and the first trailer line the day.
string(REGEX MATCH "\n -- [^\n]*  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9])" trailer
    "${changelog}")
set(day ${CMAKE_MATCH_1})
set(month_name ${CMAKE_MATCH_2})
set(year ${CMAKE_MATCH_3})
if(NOT trailer OR NOT changelog MATCHES "^keystrel \\(([^)]+)\\)")
    message(FATAL_ERROR "The changelog's first entry cannot be read:\n${changelog}")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${month_name} month)
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
if(month LESS 10)
    set(month 0${month})
endif()
set(entry "${CMAKE_MATCH_1} ${year}-${month}-${day}")
if(NOT release STREQUAL entry)
    message(FATAL_ERROR "The metainfo's newest release (${release}) is not the changelog's (${entry})")
endif()
file(REMOVE_RECURSE ${WORK})
