# Run by ctest: configures the parent project in CMakeLists.txt beside this
# file, in a fresh directory, with the generator and Qt of the calling build.
#   cmake -DCO2CALC_SOURCE_DIR=<tree> -DBINARY_DIR=<dir> -DGENERATOR=<name>
#         -DCXX=<compiler> -DQt6_DIR=<dir> -P Configure.cmake
file(REMOVE_RECURSE "${BINARY_DIR}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}" -B "${BINARY_DIR}" -G "${GENERATOR}"
          "-DCMAKE_CXX_COMPILER=${CXX}" "-DQt6_DIR=${Qt6_DIR}"
          "-DCO2CALC_SOURCE_DIR=${CO2CALC_SOURCE_DIR}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Configuring the parent project failed (${result})")
endif()
