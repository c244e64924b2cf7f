#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace test_support {

// Names each case of a table by its `name` field, so that the case reads the
// same in every build and in ctest's list ("Suite/Fixture.test/case_name").
// A name is lower_snake_case (Google Test refuses anything but letters,
// digits and underscores).
struct ByCaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& testCase) const {
    return std::string(testCase.param.name);
  }
};

// A number as a case name can hold it: -3 is "minus_3", 2.5 is "2_5".
inline std::string numberInName(double number) {
  std::ostringstream digits;
  digits << std::abs(number);
  std::string name = digits.str();
  std::replace(name.begin(), name.end(), '.', '_');
  return number < 0 ? "minus_" + name : name;
}

}  // namespace test_support
