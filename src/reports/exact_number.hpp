#pragma once
// A value the engine holds, written with the fewest digits that read back as that
// very value in its own width, so that a step worked out from it by hand starts
// where the program started: the float 15.2f is "15.2", the double 113 x 17.8f / 125
// is "16.091202758789062".
#include <string>

namespace teeward::reports {

std::string exact_number(double value);
std::string exact_number(float value);
// The double that the float's shortest decimal reads as: written as a double, as
// JSON writes numbers, it gives that decimal back ("15.2", not "15.199999809265137").
double shortest_double(float value);

}  // namespace teeward::reports
