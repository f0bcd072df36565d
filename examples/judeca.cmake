# Judges the example test set as a committee would, with judeca: the committee's answers in
# comisie/, one contestant's in concurent/; then the ranking and where the results are.
#
#   cmake -DJUDECA=<judeca> -DEXEMPLE=<this folder> -DLUCRU=<results folder> -P judeca.cmake

file(REMOVE_RECURSE "${LUCRU}")
execute_process(COMMAND "${JUDECA}" "${EXEMPLE}/comisie" "${EXEMPLE}/concurent" -o "${LUCRU}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "judeca exited with status ${rc}")
endif()
