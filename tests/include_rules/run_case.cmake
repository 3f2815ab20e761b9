# One case of the include check on the fixture tree, as the build runs it:
# the fixture source is preprocessed by the build's compiler through the
# libraries' launcher (keep_read_headers.sh), which keeps what the compiler
# read, and the check then judges that record. Run with
#   RULES SOURCE WORK COMPILER QT_ROOT TREE KEEP CHECK
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(object ${WORK}/case.o)
# Qt's module folders on the path as a target that links them has them, so
# a header named by its class alone is found and left to the check.
execute_process(
  COMMAND sh ${KEEP} ${COMPILER} -std=c++20 -fPIC -I${TREE} -isystem ${QT_ROOT} -isystem ${QT_ROOT}/QtCore
          -isystem ${QT_ROOT}/QtWidgets -E -MD -MT ${object} -MF ${object}.d -o ${WORK}/case.i ${SOURCE}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the compiler refused ${SOURCE}")
endif()
set(OBJECTS ${object})
include(${CHECK})
