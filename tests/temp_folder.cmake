# The test suite's temporary folder: STEP=prepare makes it empty, STEP=check fails naming whatever the
# tests left in it.
if(STEP STREQUAL "prepare")
  file(REMOVE_RECURSE "${FOLDER}")
  file(MAKE_DIRECTORY "${FOLDER}")
elseif(STEP STREQUAL "check")
  file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${FOLDER}" "${FOLDER}/*")
  if(left)
    list(JOIN left "\n  " shown)
    message(FATAL_ERROR "the tests left this in ${FOLDER}:\n  ${shown}")
  endif()
endif()
