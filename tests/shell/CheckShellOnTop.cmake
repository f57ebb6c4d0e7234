# Fails when a file outside app/shell/ uses the shell: a C++ include of a header of app/shell/, or a QML
# import of its module. The shell builds the features; what they share lives in app/support/ and app/ui/.
# ROOT is the source tree.
set(folders core texts data api sync telemetry app)
set(offenders)
foreach(folder IN LISTS folders)
    file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.cpp
        ${ROOT}/${folder}/*.qml ${ROOT}/${folder}/*.js)
    foreach(file IN LISTS files)
        file(RELATIVE_PATH relative ${ROOT} ${file})
        if(relative MATCHES "^app/shell/")
            continue()
        endif()
        file(STRINGS ${file} lines REGEX "^[ \t]*(#[ \t]*include[ \t]*[\"<]app/shell/|import[ \t]+Keystrel\\.Shell([ \t;]|$))")
        foreach(line IN LISTS lines)
            string(STRIP "${line}" line)
            list(APPEND offenders "${relative}: ${line}")
        endforeach()
    endforeach()
endforeach()
if(offenders)
    list(JOIN offenders "\n  " listed)
    message(FATAL_ERROR "Only app/shell/ may use the shell; move what these need below the features:\n  ${listed}")
endif()
