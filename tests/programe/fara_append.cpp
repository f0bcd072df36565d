// The control of the concurrency test: appends a score line the wrong way, by seeking to the
// end and then writing, without O_APPEND. Runs started together lose lines this way.
//
//   fara_append TEST    (writes the test number as the line, to punctaj.txt)

#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    int f = ::open("punctaj.txt", O_WRONLY | O_CREAT, 0666);
    if (f < 0)
        return 1;
    std::string linie = std::string(argv[1]) + "\r\n";
    ::lseek(f, 0, SEEK_END);
    ::usleep(20000);  // the window in which another run finds the same end
    bool ok = ::write(f, linie.data(), linie.size()) == static_cast<ssize_t>(linie.size());
    return ::close(f) == 0 && ok ? 0 : 1;
}
