// SPDX-License-Identifier: GPL-3.0-or-later
// CSV fields: quoted where the separator, a quote or a line end needs it,
// and never run as a formula by a spreadsheet, while numbers stay numbers.

#include "notation/csv_field.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tarvenix::notation::AppendCsvField;

struct FieldCase {
  const char* text;
  char separator;
  const char* written;
};

TEST(CsvField, FormulasAreWrittenAsTextAndNumbersAsNumbers) {
  const FieldCase cases[] = {
      {"Mast", ',', "Mast"},
      {"Rail, \"port\"", ',', "\"Rail, \"\"port\"\"\""},
      {"Gangway; port", ';', "\"Gangway; port\""},
      {"Gangway; port", ',', "Gangway; port"},
      {"=1+2", ',', "'=1+2"},
      {"=HYPERLINK(\"http://example.invalid\";\"click\")", ',',
       "\"'=HYPERLINK(\"\"http://example.invalid\"\";\"\"click\"\")\""},
      {"=HYPERLINK(\"http://example.invalid\";\"click\")", ';',
       "\"'=HYPERLINK(\"\"http://example.invalid\"\";\"\"click\"\")\""},
      {"+1+2", ',', "'+1+2"},
      {"-2+3", ',', "'-2+3"},
      {"@SUM(1)", ',', "'@SUM(1)"},
      {"\tcmd", ',', "'\tcmd"},
      {"\r=1", ',', "\"'\r=1\""},
      {"-3 ft", ',', "'-3 ft"},
      {"-", ',', "'-"},
      {"+", ',', "'+"},
      {"-.", ',', "'-."},
      {"-1e", ',', "'-1e"},
      {"a=1", ',', "a=1"},
      // Numbers a spreadsheet reads as numbers stay as they are.
      {"-12.5", ',', "-12.5"},
      {"+12", ',', "+12"},
      {"-.5", ',', "-.5"},
      {"-5.", ',', "-5."},
      {"-12,5", ';', "\"-12,5\""},
      {"-1e3", ',', "-1e3"},
      {"+2.5E-7", ',', "+2.5E-7"},
      {"12.5", ',', "12.5"},
  };
  for (const FieldCase& c : cases) {
    std::string out;
    AppendCsvField(c.text, out, c.separator);
    EXPECT_EQ(out, c.written) << c.text;
  }
}

}  // namespace
