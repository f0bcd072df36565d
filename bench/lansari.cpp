// The floor of judging a contest one run at a time: the checker started with posix_spawn and
// waited for, run after run, in one prepared folder, with nothing else around it.
//
//   lansari <checker> <folder> <runs>
//
// The folder holds the committee's answers 1.out to 10.out and a tulbixa.out; the runs go
// through the tests in turn, their reports to /dev/null.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: lansari <checker> <folder> <runs>\n", stderr);
        return 2;
    }
    if (chdir(argv[2]) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    const long n = std::strtol(argv[3], nullptr, 10);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    for (long i = 0; i < n; ++i) {
        std::string id = std::to_string(1 + i % 10);
        char* args[] = {argv[1], id.data(), nullptr};
        pid_t pid;
        if (posix_spawn(&pid, argv[1], &fa, nullptr, args, environ) != 0) {
            std::perror("posix_spawn");
            return 1;
        }
        int st = 0;
        waitpid(pid, &st, 0);
        // The score file stays small, as a contestant's does.
        if (i % 10 == 9)
            unlink("punctaj.txt");
    }
    return 0;
}
