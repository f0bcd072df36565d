# Judges the example test set as a committee would: for each test the contestant's answer is
# put in place as tulbixa.out and the checker judges it; then the score file and its total.
#
#   cmake -DCHECKER=<checker> -DEXEMPLE=<this folder> -DLUCRU=<scratch folder> -P judeca.cmake

file(REMOVE_RECURSE "${LUCRU}")
file(MAKE_DIRECTORY "${LUCRU}")
file(GLOB raspunsuri "${EXEMPLE}/comisie/*.out")
file(COPY ${raspunsuri} DESTINATION "${LUCRU}")

foreach(n RANGE 1 10)
    file(COPY_FILE "${EXEMPLE}/concurent/${n}.out" "${LUCRU}/tulbixa.out")
    execute_process(COMMAND "${CHECKER}" ${n} WORKING_DIRECTORY "${LUCRU}" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "checker ${n} exited with status ${rc}")
    endif()
endforeach()

file(STRINGS "${LUCRU}/punctaj.txt" linii)
set(total 0)
set(n 0)
message("punctaj.txt (${LUCRU}/punctaj.txt):")
foreach(linie IN LISTS linii)
    string(STRIP "${linie}" p)
    math(EXPR n "${n} + 1")
    math(EXPR total "${total} + ${p}")
    message("  testul ${n}: ${p}")
endforeach()
message("Punctaj total: ${total} din 100")
