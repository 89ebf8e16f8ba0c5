# Tests of the INI layer and the record files.
vantrel_core_test(ini_file_test ini_file_test.cpp)
vantrel_core_test(record_file_test record_file_test.cpp)
target_compile_definitions(record_file_test PRIVATE
  VANTREL_RECORDER_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
vantrel_ui_test(record_file_commands_test record_file_commands_test.cpp)
target_compile_definitions(record_file_commands_test PRIVATE
  VANTREL_RECORDER_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
