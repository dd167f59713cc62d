# Installs the build into an empty prefix, checks the layout, and asks the installed command line
# for a word from another folder: it must answer from the installed store, and print a PDF with
# its installed module.
#   cmake -DBUILD_DIR=… -DWORK_DIR=… -P check-install.cmake
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/elsewhere)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(expected
    bin/verbulon
    bin/verbulon-cli
    bin/verbulon-mkstore
    share/applications/fr.verbulon.verbulon.desktop
    share/bash-completion/completions/verbulon-cli
    share/icons/hicolor/scalable/apps/fr.verbulon.verbulon.svg
    share/man/man1/verbulon-cli.1
    share/metainfo/fr.verbulon.verbulon.metainfo.xml
    share/verbulon/aide-verbulon.html
    share/verbulon/verbulonbd2pass4fc.db
    ${PDF_MODULE}
    ${EXTRA_FILES})
file(GLOB_RECURSE found RELATIVE ${prefix} ${prefix}/*)
list(SORT found)
list(SORT expected)
if(NOT found STREQUAL expected)
    message(FATAL_ERROR "installed files:\n  ${found}\nexpected:\n  ${expected}")
endif()

execute_process(COMMAND ${prefix}/bin/verbulon-cli verifier maison
                WORKING_DIRECTORY ${WORK_DIR}/elsewhere
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "   mot valable\n")
    message(FATAL_ERROR "installed verbulon-cli answered (${status}): '${out}' '${err}'")
endif()
execute_process(COMMAND ${prefix}/bin/verbulon-cli --imprimer-pdf liste.pdf anagrammes arbre
                WORKING_DIRECTORY ${WORK_DIR}/elsewhere
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
file(SIZE ${WORK_DIR}/elsewhere/liste.pdf pdfSize)
if(NOT status EQUAL 0 OR pdfSize LESS 1000)
    message(FATAL_ERROR "installed verbulon-cli printed no PDF (${status}, ${pdfSize} bytes): '${err}'")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
