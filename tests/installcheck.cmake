# Installs the build into a fresh prefix and checks what a desktop needs to find the program
# and open .plv documents with it. Run as: cmake -DBUILD_DIR=... -DPREFIX=... -P installcheck.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(path bin/pellicor share/applications/pellicor.desktop share/mime/packages/pellicor.xml
             share/icons/hicolor/64x64/apps/pellicor.png)
    if(NOT EXISTS "${PREFIX}/${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

file(READ "${PREFIX}/share/applications/pellicor.desktop" entry)
foreach(line "Exec=pellicor %f" "Icon=pellicor" "MimeType=application/x-pellicor;")
    string(FIND "${entry}" "\n${line}\n" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the desktop entry lacks the line: ${line}")
    endif()
endforeach()
file(READ "${PREFIX}/share/mime/packages/pellicor.xml" types)
string(FIND "${types}" "<mime-type type=\"application/x-pellicor\">" typeFound)
string(FIND "${types}" "<glob pattern=\"*.plv\"/>" globFound)
if(typeFound EQUAL -1 OR globFound EQUAL -1)
    message(FATAL_ERROR "the document type does not describe *.plv as application/x-pellicor")
endif()

find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
    execute_process(COMMAND "${VALIDATE}" "${PREFIX}/share/applications/pellicor.desktop"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0 OR NOT output STREQUAL "")
        message(FATAL_ERROR "desktop-file-validate: ${output}")
    endif()
endif()
