// An exact check of a squeeze report, written apart from the estimation's own arithmetic: it
// reads back every number a sentence writes and decides with GMP's whole numbers whether what
// the sentence states is true. Indices are kept to fractions with small terms, so that every
// power can be compared exactly as a whole number.
#pragma once

#include <string>
#include <vector>

namespace vantrel::test {

// What is false in a report for x^n = a with bound ε, one text per fault naming the line;
// empty when every sentence is true. The report's lines are as the estimation returns them.
std::vector<std::string> falseStatements(const std::vector<std::string>& report, const std::string& radicand,
                                         const std::string& index, const std::string& bound);

} // namespace vantrel::test
