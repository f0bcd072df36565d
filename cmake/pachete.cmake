# The packages a release ships, made by CPack: a Debian package and a .tar.gz on Linux, a .zip
# on Windows. The documents go where each platform looks for them.

if(WIN32)
    # The README for Windows users (how to judge from a Command Prompt with what the .zip
    # holds), LICENSE and the changelog as Windows text (CR LF), beside the programs.
    set(documente docs/README-windows.md README.md LICENSE LICENSE.txt CHANGELOG.md CHANGELOG.md)
    while(documente)
        list(POP_FRONT documente sursa nume)
        set(crlf ${PROJECT_BINARY_DIR}/doc/${nume})
        file(READ ${PROJECT_SOURCE_DIR}/${sursa} text)
        string(REPLACE "\r\n" "\n" text "${text}")
        string(REPLACE "\n" "\r\n" text "${text}")
        file(WRITE ${crlf} "${text}")
        install(FILES ${crlf} DESTINATION .)
    endwhile()
    install(FILES ${PROJECT_SOURCE_DIR}/examples/un_concurent.bat DESTINATION .)
    # The example test set, to try judeca.exe on at once: exemple\comisie, exemple\concurent.
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/comisie ${PROJECT_SOURCE_DIR}/examples/concurent
        DESTINATION exemple)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_SYSTEM_NAME windows-x86_64)
else()
    set(doc share/doc/tulbixa-checker)
    # The documents, laid out as in the source, so that every link between them holds.
    install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CONTRIBUTING.md
        ${PROJECT_SOURCE_DIR}/HACKING.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${doc})
    install(FILES ${PROJECT_SOURCE_DIR}/docs/judeca.md ${PROJECT_SOURCE_DIR}/docs/judge-systems.md
        ${PROJECT_SOURCE_DIR}/docs/reliability.md ${PROJECT_SOURCE_DIR}/docs/README-windows.md
        ${PROJECT_SOURCE_DIR}/docs/performanta.png DESTINATION ${doc}/docs)
    install(FILES ${PROJECT_SOURCE_DIR}/bench/README.md DESTINATION ${doc}/bench)
    # Debian's places: the licence as copyright, a changelog in Debian's form compressed, and
    # the reason for the static link where lintian reads it.
    install(FILES ${PROJECT_SOURCE_DIR}/docs/copyright DESTINATION ${doc})
    install(FILES ${PROJECT_SOURCE_DIR}/docs/lintian/tulbixa-checker DESTINATION share/lintian/overrides)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/doc/changelog.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/doc
        COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/docs/changelog.Debian > ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DEPENDS ${PROJECT_SOURCE_DIR}/docs/changelog.Debian
        VERBATIM)
    add_custom_target(jurnal ALL DEPENDS ${PROJECT_BINARY_DIR}/doc/changelog.gz)
    install(FILES ${PROJECT_BINARY_DIR}/doc/changelog.gz DESTINATION ${doc})
    install(FILES ${PROJECT_SOURCE_DIR}/examples/un_concurent.bat DESTINATION ${doc}/examples)
    set(CPACK_GENERATOR DEB TGZ)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "aarch64|arm64")
        set(CPACK_SYSTEM_NAME linux-arm64)
        set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
    else()
        set(CPACK_SYSTEM_NAME linux-x86_64)
        set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
    endif()
endif()

set(CPACK_PACKAGE_NAME tulbixa-checker)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The tulbixa checker's developers")
set(CPACK_PACKAGE_CONTACT "The tulbixa checker's developers <checker@tulbixa.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "answer checker of the minimum-path contest task")
set(CPACK_PACKAGE_DESCRIPTION "checker judges one test of the minimum-path task as a
contest committee runs it; judeca judges a whole contest with it; and
checker-testlib, checker-icpc, checker-cms and checker-dmoj speak the protocols
of testlib judges, DOMjudge and Kattis, CMS and Kilonova, and DMOJ.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Linked statically: the programs need no library of the system.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
if(NOT WIN32)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    # The .tar.gz without the /usr.
    set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/arhive.cmake)
endif()
set(CPACK_SET_DESTDIR OFF)
include(CPack)

# A release build also makes the Windows .zip, by a build of its own with the MinGW-w64
# toolchain, and tests every package as a user would install it.
option(CHECKER_PACHETE "Make and test every release package" OFF)
if(CHECKER_PACHETE AND NOT WIN32)
    set(windows ${PROJECT_BINARY_DIR}/windows)
    add_custom_target(pachet-windows ALL
        COMMAND ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR} -B ${windows}
            -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release
            -DCHECKER_STATIC=ON -DCHECKER_TESTS=OFF
        COMMAND ${CMAKE_COMMAND} --build ${windows} -j 4
        COMMAND ${CMAKE_COMMAND} -E chdir ${windows} ${CMAKE_CPACK_COMMAND} -G ZIP
        USES_TERMINAL VERBATIM)
    enable_testing()
    find_program(WINE64 NAMES wine64 PATHS /usr/lib/wine)
    add_test(NAME pachete
        COMMAND bash ${PROJECT_SOURCE_DIR}/tests/scripturi/pachete.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
            ${PROJECT_BINARY_DIR}/pachete-test "${WINE64}")
    set_tests_properties(pachete PROPERTIES TIMEOUT 600)
elseif(CHECKER_TESTS AND CMAKE_CROSSCOMPILING AND NOT WIN32 AND CMAKE_CROSSCOMPILING_EMULATOR)
    # Another Linux's build (ARM64) makes its .tar.gz alone, before its tests as the workflow
    # runs them; the archive is tested as the release's is, its programs under the emulator.
    enable_testing()
    add_test(NAME pachete
        COMMAND bash ${PROJECT_SOURCE_DIR}/tests/scripturi/pachete.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
            ${PROJECT_BINARY_DIR}/pachete-test --lansator ${CMAKE_CROSSCOMPILING_EMULATOR})
    set_tests_properties(pachete PROPERTIES TIMEOUT 300)
endif()
