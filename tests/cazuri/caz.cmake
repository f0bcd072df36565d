# Runs one golden end-to-end case: the built checker in a scratch directory, its standard
# output, standard error, exit status and score file compared byte for byte.
#
#   cmake -DCHECKER=<checker> -DCAZ=<case dir> -DLUCRU=<scratch dir> [-DACTUALIZEAZA=1]
#         [-DMOD=valgrind|descriptori] [-DLANSATOR=<emulator> -DPORTABIL=1] [-DSANITIZAT=ON]
#         -P caz.cmake
#
# LANSATOR runs the checker (Wine for a Windows build); PORTABIL skips the cases whose setup
# only POSIX can do (FIFOs, links, chattr, other users, strace).
#
# MOD=valgrind runs the checker under memcheck (no error, no leak); MOD=descriptori traces its
# open and close calls and fails when it exits with a file it opened still open.
#
# A case directory holds:
#   args       the identifier, or <fara> for a run with no argument
#   in/        files put in the scratch directory before the first run
#   setup      optional, one action per line: "dir NAME", "fifo NAME", "link NAME TARGET",
#              "imutabil NAME" (chattr +i), "nobody" (run as an unprivileged user), "scurt"
#              (the first write to punctaj.txt comes back short, by strace's fault injection),
#              "eroare_citire NAME" (every read of NAME fails with EIO, by strace),
#              "fara_drept NAME" (chmod 000, with "nobody"), "limita OPTION" (a resource limit,
#              as prlimit's --fsize=1024 or --nofile=5), "iesire_inchisa" (standard output
#              closed); a case whose setup this machine cannot do is skipped
#   expected/  stdout, stderr, rc (the exit status and a line feed) and punctaj.txt;
#              stdout.windows, where Windows shows other text, is compared there instead;
#              without expected/punctaj.txt the score file must not exist, unless setup put
#              a directory, a FIFO or a link in its place
#
# With ACTUALIZEAZA set, the expected files are written from what the checker did; review
# them with git diff.

foreach(v CHECKER CAZ LUCRU)
    if(NOT DEFINED ${v})
        message(FATAL_ERROR "caz.cmake: ${v} is not set")
    endif()
endforeach()
# The checker runs from the scratch directory, so a relative path would name nothing there.
if(NOT IS_ABSOLUTE "${CHECKER}" OR IS_DIRECTORY "${CHECKER}" OR NOT EXISTS "${CHECKER}")
    message(FATAL_ERROR "caz.cmake: CHECKER must be the absolute path of the built checker, not '${CHECKER}'")
endif()

find_program(CHATTR chattr)
if(CHATTR AND EXISTS "${LUCRU}")
    execute_process(COMMAND "${CHATTR}" -R -i "${LUCRU}" OUTPUT_QUIET ERROR_QUIET)
endif()
file(REMOVE_RECURSE "${LUCRU}")
file(MAKE_DIRECTORY "${LUCRU}")
if(IS_DIRECTORY "${CAZ}/in")
    file(COPY "${CAZ}/in/" DESTINATION "${LUCRU}")
endif()

function(sari motiv)
    message("caz sarit: ${motiv}")
endfunction()
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)

set(punctaj_pregatit FALSE)
set(imutabile)
set(ca_utilizator)
set(injectie)
set(mediu)
set(limite)
set(inchide_iesirea FALSE)
if(EXISTS "${CAZ}/setup")
    file(STRINGS "${CAZ}/setup" actiuni)
    foreach(a IN LISTS actiuni)
        separate_arguments(a UNIX_COMMAND "${a}")
        list(GET a 0 fel)
        set(nume "")
        if(fel MATCHES "^(dir|fifo|link|imutabil|eroare_citire|fara_drept|limita)$")
            list(GET a 1 nume)
        endif()
        if(nume STREQUAL "punctaj.txt" AND fel MATCHES "^(dir|fifo|link)$")
            set(punctaj_pregatit TRUE)
        endif()
        if(PORTABIL AND NOT fel STREQUAL "dir")
            sari("'${fel}' needs POSIX")
            return()
        endif()
        if(fel STREQUAL "dir")
            file(MAKE_DIRECTORY "${LUCRU}/${nume}")
        elseif(fel STREQUAL "fifo")
            execute_process(COMMAND mkfifo "${LUCRU}/${nume}" RESULT_VARIABLE r)
            if(NOT r EQUAL 0)
                message(FATAL_ERROR "mkfifo failed: ${r}")
            endif()
        elseif(fel STREQUAL "link")
            list(GET a 2 tinta)
            file(CREATE_LINK "${tinta}" "${LUCRU}/${nume}" SYMBOLIC)
        elseif(fel STREQUAL "imutabil")
            if(NOT CHATTR)
                sari("no chattr here")
                return()
            endif()
            execute_process(COMMAND "${CHATTR}" +i "${LUCRU}/${nume}" RESULT_VARIABLE r OUTPUT_QUIET ERROR_QUIET)
            if(NOT r EQUAL 0)
                sari("chattr +i is refused here (not root, or a file system without the flag)")
                return()
            endif()
            list(APPEND imutabile "${LUCRU}/${nume}")
        elseif(fel STREQUAL "nobody")
            find_program(SETPRIV setpriv)
            if(NOT uid STREQUAL "0" OR NOT SETPRIV OR MOD)
                sari("running as another user needs root and setpriv, and no other tool")
                return()
            endif()
            set(ca_utilizator "${SETPRIV}" --reuid=65534 --regid=65534 --clear-groups)
            # setpriv starts the program with root's rights still, in the scratch folder root
            # entered; from then on the user has its own. Under a folder closed to others (a
            # checkout in a home folder of mode 0700) an emulator then cannot open the checker,
            # and qemu exits 1 saying nothing; and a scratch folder the user cannot search keeps
            # the checker from its files. Neither is the checker's fault: the user must first
            # search the scratch folder and run the checker there as the case does.
            execute_process(COMMAND ${ca_utilizator} test -x .
                WORKING_DIRECTORY "${LUCRU}" RESULT_VARIABLE r OUTPUT_QUIET ERROR_QUIET TIMEOUT 20)
            if(NOT r EQUAL 0)
                sari("uid 65534 cannot search the scratch folder ${LUCRU}")
                return()
            endif()
            set(porneste ${LANSATOR} "${CHECKER}" --version)
            execute_process(COMMAND ${ca_utilizator} ${porneste}
                WORKING_DIRECTORY "${LUCRU}" OUTPUT_VARIABLE versiune RESULT_VARIABLE r ERROR_QUIET TIMEOUT 20)
            if(NOT r EQUAL 0 OR versiune STREQUAL "")
                list(JOIN porneste " " porneste)
                sari("uid 65534 cannot run '${porneste}' (exit status ${r}, no version printed): is a folder above it closed to other users?")
                return()
            endif()
        elseif(fel MATCHES "^(scurt|eroare_citire)$")
            find_program(STRACE strace)
            if(NOT STRACE OR MOD)
                sari("no strace here, or the case runs under another tool")
                return()
            endif()
            # LeakSanitizer cannot work under ptrace.
            set(mediu ASAN_OPTIONS=detect_leaks=0)
            if(fel STREQUAL "scurt")
                set(defect "${LUCRU}/punctaj.txt" -e trace=write -e inject=write:retval=1:when=1)
            else()
                set(defect "${LUCRU}/${nume}" -e trace=read -e inject=read:error=EIO)
            endif()
            set(injectie "${STRACE}" -qq -o "${LUCRU}/.strace" -P ${defect})
        elseif(fel STREQUAL "fara_drept")
            execute_process(COMMAND chmod 000 "${LUCRU}/${nume}")
        elseif(fel STREQUAL "limita")
            # The tools below, and a sanitizer's runtime, open files of their own, which a
            # descriptor limit would count.
            find_program(PRLIMIT prlimit)
            if(NOT PRLIMIT OR MOD OR SANITIZAT)
                sari("no prlimit here, or the case runs under another tool or a sanitizer")
                return()
            endif()
            list(APPEND limite "${nume}")
        elseif(fel STREQUAL "iesire_inchisa")
            if(MOD)
                sari("the case runs under another tool, which writes to standard output")
                return()
            endif()
            set(inchide_iesirea TRUE)
        else()
            message(FATAL_ERROR "unknown setup action: ${fel}")
        endif()
    endforeach()
endif()

# Without a controlling terminal the checker clears nothing, so a test run leaves the
# developer's screen alone.
find_program(SETSID setsid)
set(fara_terminal)
if(SETSID)
    set(fara_terminal "${SETSID}" -w)
endif()

file(STRINGS "${CAZ}/args" id LIMIT_COUNT 1)
if(id STREQUAL "<fara>")
    set(argumente)
else()
    set(argumente "${id}")
endif()
set(unealta)
if(MOD STREQUAL "valgrind")
    find_program(VALGRIND valgrind REQUIRED)
    set(unealta "${VALGRIND}" -q --error-exitcode=99 --leak-check=full --show-leak-kinds=all
        --errors-for-leak-kinds=all "--log-file=${LUCRU}/.valgrind")
elseif(MOD STREQUAL "descriptori")
    find_program(STRACE strace REQUIRED)
    set(unealta "${STRACE}" -qq -o "${LUCRU}/.descriptori" -e trace=open,openat,creat,dup,dup2,dup3,close)
elseif(MOD)
    message(FATAL_ERROR "unknown MOD: ${MOD}")
endif()

set(limitator)
if(limite)
    # Descriptors that the test driver leaves open would count against a descriptor limit.
    set(limitator sh -c "exec 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&- && exec \"\$@\"" sh "${PRLIMIT}" ${limite} --)
endif()
set(inchizator)
if(inchide_iesirea)
    set(inchizator sh -c "exec \"\$@\" >&-" sh)
endif()

# A UTF-8 locale, to show that output which is not a terminal keeps its code page 437 bytes.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${mediu} ${fara_terminal} ${ca_utilizator} ${injectie} ${unealta}
        ${inchizator} ${limitator} ${LANSATOR} "${CHECKER}" ${argumente}
    WORKING_DIRECTORY "${LUCRU}"
    OUTPUT_FILE "${LUCRU}/.stdout"
    ERROR_FILE "${LUCRU}/.stderr"
    RESULT_VARIABLE rc
    TIMEOUT 20)
foreach(f IN LISTS imutabile)
    execute_process(COMMAND "${CHATTR}" -i "${f}")
endforeach()
file(READ "${LUCRU}/.stdout" iesire HEX)
file(READ "${LUCRU}/.stderr" erori HEX)

set(punctaj_fisier "${LUCRU}/punctaj.txt")
set(punctaj "")
set(exista_punctaj FALSE)
if(EXISTS "${punctaj_fisier}" AND NOT IS_DIRECTORY "${punctaj_fisier}" AND NOT IS_SYMLINK "${punctaj_fisier}")
    set(exista_punctaj TRUE)
    file(READ "${punctaj_fisier}" punctaj HEX)
endif()

if(ACTUALIZEAZA)
    # Expected files are only ever written from a checker that ran: an exit status that is no
    # number (a signal, a time-out) or that says the program could not be started refuses.
    if(NOT rc MATCHES "^[0-9]+$" OR rc EQUAL 126 OR rc EQUAL 127)
        file(READ "${LUCRU}/.stderr" text)
        message(FATAL_ERROR "the checker did not run (exit status '${rc}'): ${text}")
    endif()
    set(exp "${CAZ}/expected")
    file(MAKE_DIRECTORY "${exp}")
    file(WRITE "${LUCRU}/.rc" "${rc}\n")
    set(noi stdout .stdout stderr .stderr rc .rc)
    if(exista_punctaj AND NOT punctaj_pregatit)
        list(APPEND noi punctaj.txt punctaj.txt)
    elseif(EXISTS "${exp}/punctaj.txt")
        file(REMOVE "${exp}/punctaj.txt")
        message(STATUS "${CAZ}: punctaj.txt removed")
    endif()
    set(schimbate)
    while(noi)
        list(POP_FRONT noi nume sursa)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${LUCRU}/${sursa}" "${exp}/${nume}"
            RESULT_VARIABLE diferit OUTPUT_QUIET ERROR_QUIET)
        if(NOT diferit EQUAL 0)
            file(COPY_FILE "${LUCRU}/${sursa}" "${exp}/${nume}")
            list(APPEND schimbate ${nume})
        endif()
    endwhile()
    if(schimbate)
        list(JOIN schimbate ", " schimbate)
        message(STATUS "${CAZ}: changed ${schimbate}")
    endif()
    return()
endif()

# Shows bytes with carriage returns, line feeds and non-ASCII bytes visible.
function(vizibil hex out)
    set(s "")
    string(LENGTH "${hex}" n)
    set(k 0)
    while(k LESS n)
        string(SUBSTRING "${hex}" ${k} 2 b)
        if(b STREQUAL "0d")
            string(APPEND s "\\r")
        elseif(b STREQUAL "0a")
            string(APPEND s "\\n\n")
        else()
            math(EXPR v "0x${b}")
            if(v LESS 32 OR v GREATER 126)
                string(APPEND s "\\x${b}")
            else()
                string(ASCII ${v} c)
                string(APPEND s "${c}")
            endif()
        endif()
        math(EXPR k "${k} + 2")
    endwhile()
    set(${out} "${s}" PARENT_SCOPE)
endfunction()

function(compara ce asteptat obtinut)
    if(NOT asteptat STREQUAL obtinut)
        vizibil("${asteptat}" a)
        vizibil("${obtinut}" o)
        message(NOTICE "--- expected ${ce}:\n${a}\n--- got:\n${o}\n---")
        message(SEND_ERROR "${ce} differs")
    endif()
endfunction()

foreach(f stdout stderr rc)
    if(NOT EXISTS "${CAZ}/expected/${f}")
        message(FATAL_ERROR "missing ${CAZ}/expected/${f}")
    endif()
endforeach()
# A text that fits each platform (--help names no manual page on Windows) has the Windows
# form of its output beside the other.
set(iesire_asteptata "${CAZ}/expected/stdout")
if(PORTABIL AND EXISTS "${CAZ}/expected/stdout.windows")
    set(iesire_asteptata "${CAZ}/expected/stdout.windows")
endif()
file(READ "${iesire_asteptata}" a HEX)
compara("standard output" "${a}" "${iesire}")
file(READ "${CAZ}/expected/stderr" a HEX)
compara("standard error" "${a}" "${erori}")
file(READ "${CAZ}/expected/rc" a)
if(NOT a STREQUAL "${rc}\n")
    message(SEND_ERROR "exit status differs: expected ${a}, got ${rc}")
endif()
if(EXISTS "${CAZ}/expected/punctaj.txt")
    file(READ "${CAZ}/expected/punctaj.txt" a HEX)
    if(NOT exista_punctaj)
        message(SEND_ERROR "punctaj.txt was expected and is not there")
    else()
        compara("punctaj.txt" "${a}" "${punctaj}")
    endif()
elseif(NOT punctaj_pregatit AND EXISTS "${punctaj_fisier}")
    message(SEND_ERROR "punctaj.txt was created and should not have been")
endif()

if(MOD STREQUAL "valgrind" AND EXISTS "${LUCRU}/.valgrind")
    file(READ "${LUCRU}/.valgrind" jurnal)
    if(NOT jurnal STREQUAL "")
        message(SEND_ERROR "valgrind reported:\n${jurnal}")
    endif()
endif()
if(MOD STREQUAL "descriptori")
    # Every descriptor the run opened must be closed before it exits.
    file(STRINGS "${LUCRU}/.descriptori" apeluri)
    set(deschise)
    foreach(apel IN LISTS apeluri)
        if(apel MATCHES "^(open|openat|creat|dup|dup2|dup3)\\(.*\\) += ([0-9]+)")
            list(APPEND deschise "${CMAKE_MATCH_2}")
        elseif(apel MATCHES "^close\\(([0-9]+)\\) += 0")
            list(REMOVE_ITEM deschise "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(deschise)
        file(READ "${LUCRU}/.descriptori" jurnal)
        message(SEND_ERROR "descriptors left open at exit: ${deschise}\n${jurnal}")
    endif()
endif()
