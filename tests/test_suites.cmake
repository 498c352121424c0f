# Read by ctest: one test per suite of the test program, each in the suite's temporary folder fixture.
# A program that cannot list its tests shows up as a failing test of its own.
execute_process(COMMAND "${ZARNOVEK_TESTS_EXE}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  add_test(zarnovek_tests.list "${ZARNOVEK_TESTS_EXE}" --gtest_list_tests)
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
    # The checks of the generated content: `ctest -L inhalt`.
    if(suite MATCHES "^Inhalt")
      set_tests_properties("${suite}" PROPERTIES LABELS inhalt)
    endif()
    if(suite MATCHES "^(${ZARNOVEK_SLOW_SUITES})")
      set_tests_properties("${suite}" PROPERTIES COST 1000)
    endif()
  endif()
endforeach()
