# The row and layout dialogs: add rows, delete rows, the single-value input, column widths.
vantrel_core_test(row_layout_rules_test row_layout_rules_test.cpp)
