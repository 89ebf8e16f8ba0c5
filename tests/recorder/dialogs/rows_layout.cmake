# The row and layout dialogs: add rows, delete rows, the single-value input, column widths.
vantrel_core_test(row_layout_rules_test row_layout_rules_test.cpp)
vantrel_ui_test(TForm8_test TForm8_test.cpp)
vantrel_ui_test(TForm9_test TForm9_test.cpp)
vantrel_ui_test(TForm6_test TForm6_test.cpp)
vantrel_ui_test(TForm7_test TForm7_test.cpp)
