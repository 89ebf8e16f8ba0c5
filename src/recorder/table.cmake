# The record table, result rules, status texts and the recorder windows.
target_sources(vantrel_core PRIVATE
  record_table.cpp
  recorder_kind.cpp
  result_rules.cpp
  status_texts.cpp
)
target_sources(vantrel_ui PRIVATE
  TForm3.cpp
  TForm4.cpp
)
