// Every form check-number-texts refuses, one a line; the test expects it to refuse
// this folder. "%f" in a comment is let through.
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <string>

void forms(char* text, double value, std::ostream& out) {
    std::snprintf(text, 32, "%6.1f", value);
    std::snprintf(text, 32, "%.*e", 2, value);
    std::printf("%g\n", value);
    value = std::strtod(text, nullptr);
    value = atof(text);
    value = std::stod(std::string(text));
    out << std::setprecision(3) << value;
}
