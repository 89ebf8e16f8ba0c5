# The INI layer and the record files.
target_sources(vantrel_core PRIVATE
  ini_file.cpp
  record_file.cpp
)
