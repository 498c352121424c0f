# Read by ctest: one test per suite of a test program, each in the suite's temporary folder fixture and
# with the program's labels. A program that cannot list its tests shows up as a failing test of its own.
execute_process(COMMAND "${ZARNOVEK_TESTS_EXE}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  add_test(${ZARNOVEK_TESTS_NAME}.list "${ZARNOVEK_TESTS_EXE}" --gtest_list_tests)
  if(ZARNOVEK_TESTS_LABELS)
    set_tests_properties(${ZARNOVEK_TESTS_NAME}.list PROPERTIES LABELS "${ZARNOVEK_TESTS_LABELS}")
  endif()
  return()
endif()
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # Suite lines start in the first column and end in a dot (a comment may follow for typed suites).
  if(line MATCHES "^([^ ]+)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    add_test("${suite}" "${ZARNOVEK_TESTS_EXE}" "--gtest_filter=${suite}.*")
    set_tests_properties("${suite}" PROPERTIES ENVIRONMENT "TMPDIR=${ZARNOVEK_TEST_TMP}"
                         FIXTURES_REQUIRED temp_folder TIMEOUT 600)
    # The program's labels; the checks of the generated content also `inhalt` (`ctest -L inhalt`).
    set(labels ${ZARNOVEK_TESTS_LABELS})
    if(suite MATCHES "^Inhalt")
      list(APPEND labels inhalt)
    endif()
    if(labels)
      set_tests_properties("${suite}" PROPERTIES LABELS "${labels}")
    endif()
    if(suite MATCHES "^(${ZARNOVEK_SLOW_SUITES})")
      set_tests_properties("${suite}" PROPERTIES COST 1000)
    endif()
  endif()
endforeach()
