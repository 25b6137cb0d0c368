// Numbers of the exported files: the shortest text that reads back to the same double.
#pragma once

#include <string>

namespace ruvo {

// Appends `value` in fixed notation (never an exponent, which some CAD readers and spreadsheets take
// apart) with '.' as the decimal point and as few digits as read back to the same double: 12.5,
// -0.1, 1234.5678901234. Negative zero is written "0". For finite values.
void AppendShortest(std::string& out, double value);
// AppendShortest's text on its own: "12.5".
std::string ShortestText(double value);
// Appends a coordinate (mm) to the micrometre, fixed to three decimals as CNC converters and
// spreadsheets read it ("12.500"); never "-0.000". For finite values.
void AppendMicrometres(std::string& out, double value);

}  // namespace ruvo
