# The record table, result rules, status texts and the recorder windows.
target_sources(vantrel_core PRIVATE
  layout_rules.cpp
  record_table.cpp
  recorder_kind.cpp
  result_rules.cpp
  status_texts.cpp
)
target_sources(vantrel_ui PRIVATE
  RecorderWindow.cpp
  RecordGrid.cpp
  RecordTableModel.cpp
  TForm3.cpp
  TForm4.cpp
  dialog_commands.cpp
  panel_bar.cpp
  record_file_commands.cpp
  recorder_menus.cpp
)
