// A straightforward iostream version of the checker's comparison, as a speed reference only:
// it does not follow the checker's carriage-return and 0x1A rules and writes no score.
//
//   referinta TEST     (reads TEST.out and tulbixa.out in the current directory)

#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    std::ifstream ok(std::string(argv[1]) + ".out"), conc("tulbixa.out");
    ok >> std::setbase(0);
    conc >> std::setbase(0);
    short a = 0, b = 0;
    if (!(conc >> b) || !(ok >> a) || a != b) {
        std::cout << "INCORECT\n";
        return 0;
    }
    while (ok >> a) {
        conc >> b;
        if (a != b) {
            std::cout << "PARTIAL\n";
            return 0;
        }
    }
    std::cout << "CORECT\n";
    return 0;
}
