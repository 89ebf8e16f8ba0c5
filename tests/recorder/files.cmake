# Tests of the INI layer and the record files.
vantrel_core_test(ini_file_test ini_file_test.cpp)
