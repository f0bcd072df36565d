// Holds the score file's append lock for a while, as a run of the checker would while it
// writes, then appends a line of its own and lets go:
//
//   zavor <file> <milliseconds>
//
// Creates "tinut" once it holds the lock, so that a test knows when to start the checker.

#include <cstdlib>

#include "platforma_windows.hpp"

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    HANDLE z = CreateFileA(argv[1], GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    HANDLE a =
        CreateFileA(argv[1], FILE_APPEND_DATA | SYNCHRONIZE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (z == INVALID_HANDLE_VALUE || a == INVALID_HANDLE_VALUE)
        return 1;
    OVERLAPPED ov{};
    ov.Offset = platforma::zavor_octet_jos;
    ov.OffsetHigh = platforma::zavor_octet_sus;
    if (!LockFileEx(z, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &ov))
        return 1;
    HANDLE semn = CreateFileA("tinut", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    CloseHandle(semn);
    Sleep(static_cast<DWORD>(std::atoi(argv[2])));
    DWORD n = 0;
    WriteFile(a, "Z\r\n", 3, &n, nullptr);
    UnlockFileEx(z, 0, 1, 0, &ov);
    CloseHandle(a);
    CloseHandle(z);
    return n == 3 ? 0 : 1;
}
